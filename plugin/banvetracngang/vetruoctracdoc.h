#pragma once
// The sheets drawn before the profile, as opzq, onova and bdtntd draw them.
#include "lenh.h"

// Draws the sheets, then the profile, each with its dialog and start point,
// for the command of the row. The profile's computation carries the curves'
// widening and the grade line into the stations: sheets it changed are drawn
// again, where they were and with the settings they were drawn with, telling
// nothing the first drawing already told.
void veTracNgangRoiTracDoc(const DongLenh& lenh);
