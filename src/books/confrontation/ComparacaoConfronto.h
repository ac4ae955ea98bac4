#pragma once
// Pairs the office's entries with the system's and writes the critique: divergences, entries
// the system lacks and entries the listing lacks.
#include "books/confrontation/LancamentoConfronto.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <functional>

struct TCriticasConfronto {
    QStringList divergencias;
    QStringList naoNoSistema;
    QStringList naoNoArquivo;
};

// The label of the system's lines in a divergence ("Zorvane" or "Talvik") and the critique's
// file name, title and second heading.
QString RotuloSistemaConfronto(TTipoConfronto tipo);
QString NomeArquivoCriticas(TTipoConfronto tipo);

// The invoice number being handled, for the window's status bar (may be empty).
using TAvisoNumeroConfronto = std::function<void(int numero)>;

TCriticasConfronto CompararLancamentos(const TListaLancamentos &arquivo, const TListaLancamentos &sistema,
                                       TTipoConfronto tipo, const TAvisoNumeroConfronto &aviso = {});

// The critique's text (Latin-1, CR LF lines).
QByteArray MontarCriticas(const TCriticasConfronto &criticas, const QDate &inicio, const QDate &fim,
                          TTipoConfronto tipo);
// Writes it whole to the desktop under its fixed name, opens it in the desktop's editor and
// returns its path.
QString GravarCriticas(const TCriticasConfronto &criticas, const QDate &inicio, const QDate &fim, TTipoConfronto tipo);
