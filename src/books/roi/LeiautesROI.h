#pragma once
// The field tables of the ROI file's records (lines of 126 positions, the Sintegra conventions).
#include "books/LeiauteFixo.h"

inline constexpr int TamanhoLinhaROI = 126;

const TLeiauteFixo &LeiauteROI10();
const TLeiauteFixo &LeiauteROI11();
const TLeiauteFixo &LeiauteROI50();
const TLeiauteFixo &LeiauteROI52();
const TLeiauteFixo &LeiauteROI53();
const TLeiauteFixo &LeiauteROI54();
const TLeiauteFixo &LeiauteROI75();
const TLeiauteFixo &LeiauteROI90();
