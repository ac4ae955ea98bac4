#pragma once
// The field tables of the Sintegra records (Convênio ICMS 57/95 layout, lines of 126
// positions): one table per record type.
#include "books/LeiauteFixo.h"

inline constexpr int TamanhoLinhaSintegra = 126;

const TLeiauteFixo &LeiauteSintegra10();
const TLeiauteFixo &LeiauteSintegra11();
const TLeiauteFixo &LeiauteSintegra50();
const TLeiauteFixo &LeiauteSintegra53();
const TLeiauteFixo &LeiauteSintegra54();
const TLeiauteFixo &LeiauteSintegra60M();
const TLeiauteFixo &LeiauteSintegra60A();
const TLeiauteFixo &LeiauteSintegra60D();
const TLeiauteFixo &LeiauteSintegra60I();
const TLeiauteFixo &LeiauteSintegra70();
const TLeiauteFixo &LeiauteSintegra74();
const TLeiauteFixo &LeiauteSintegra75();
const TLeiauteFixo &LeiauteSintegra90();
