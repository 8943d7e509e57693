#pragma once
// Puts the plug-in's built features behind their commands, and takes them away.
void dangKyTinhNang();
void huyTinhNang();
