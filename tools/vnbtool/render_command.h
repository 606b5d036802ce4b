#pragma once
// vnbtool subcommands that run the button renderer:
//   render FILE.vnb OUT.png [--draft] [--low-colour]
//       renders the document with a fresh generator and writes the front picture as an RGBA PNG
//       (RGB the colour buffer, A the coverage; no shadow, no text).
//   sheet OUT.png
//       a contact sheet: every shape type with a few relief settings, over their shadows.

int RenderCommand(int argc, char** argv);
int ContactSheetCommand(int argc, char** argv);
