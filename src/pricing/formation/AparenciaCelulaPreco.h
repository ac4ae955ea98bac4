#pragma once
// How a cell of a pricing grid is drawn: its text colour and the marker of a price that
// differs from the row's ideal price.
#include <QColor>

enum class TMarcadorPreco { Nenhum, MenorQueIdeal, MaiorQueIdeal };

struct TAparenciaCelula {
    QColor fonte = Qt::black;
    TMarcadorPreco marcador = TMarcadorPreco::Nenhum;
};
