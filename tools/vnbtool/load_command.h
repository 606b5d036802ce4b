#pragma once
// vnbtool load FILE OUT.png
//     loads FILE through the image object's reader for its extension (.bmp .tga .ico .pcx .png
//     .jpg .jpeg .tif .tiff .gif, case ignored) and writes what it holds as an RGBA PNG:
//     palettes expanded, A from the alpha plane, 0 at a transparent index, else 255.
// vnbtool load FILE OUT.gif [--gif-colours 256|128|64|32] [--dither 0|1]
//     loads FILE the same way and writes its colours (alpha left out) as the GIF export does:
//     octree quantiser, palette mapping with or without error diffusion, GIF encoder. The
//     defaults are the export's: 256 colours, error diffusion on.
// A file the reader refuses prints the reader's message on stderr and exits 1; a usage error
// exits 2.

int LoadCommand(int argc, char** argv);
