#pragma once
// vnbtool load FILE OUT.png
//     loads FILE through the image object's reader for its extension (.bmp .tga .ico .pcx .png
//     .jpg .jpeg .tif .tiff .gif, case ignored) and writes what it holds as an RGBA PNG:
//     palettes expanded, A from the alpha plane, 0 at a transparent index, else 255.
//     A file the reader refuses prints the reader's message on stderr and exits 1.

int LoadCommand(int argc, char** argv);
