#pragma once
// The fiscal books the report server produces: each window only collects the period (and,
// in the output register, a few filters) and hands a request to the report viewer, or, for
// the ICMS apuração book, to the print manager under "APURACAO_ICMS". The requests are built
// here, headless; the window is TFormLivroFiscalServidor.
#include "framework/output/RelatorioJasper.h"

#include <QDate>
#include <QList>
#include <QString>

enum class TTipoLivroServidor {
    Visualizador,     // P_EMP, P_USU, P_DTINI, P_DTFIM to the viewer
    Inventario,       // P_EMP, P_USU, P_DTINI (the stock date)
    ApuracaoICMS,     // P_EMP, P_USU, P_TPDT, P_DTINI, P_DTFIM to the print manager
    RegistroSaida,    // the output register's own filters
    RegistroEntrada,  // as Visualizador, its period and species from the company's settings
};

struct TDefinicaoLivroServidor {
    const char *chave;       // menu key
    const char *classe;      // window class
    const char *titulo;      // caption
    const char *relatorio;   // report name ("" for the print manager)
    TTipoLivroServidor tipo;
};

// The seven windows, in menu order.
const QList<TDefinicaoLivroServidor> &DefinicoesLivrosServidor();
const TDefinicaoLivroServidor *DefinicaoLivroServidor(const QString &chave);

// The trade name of the logged user's employee party ("" when it has none).
QString NomeFantasiaUsuario();

// The viewer request of the period windows: P_EMP, the user's trade name as P_USU (in place
// of the request's own code), P_DTINI and, but for the inventory register, P_DTFIM.
TRelatorioVisualizador RequisicaoLivroServidor(const TDefinicaoLivroServidor &livro, int empresa, const QString &usuario,
                                                const QDate &inicio, const QDate &fim);

// The print manager's parameters of the ICMS apuração book: "NAME=value&" pairs, values
// encoded, in the order P_EMP, P_USU, P_TPDT, P_DTINI, P_DTFIM.
QString ParametrosApuracaoICMS(int empresa, const QString &usuario, int tipoData, const QDate &inicio, const QDate &fim);
// Sends them to the print manager; false, with nothing shown, when "APURACAO_ICMS" has no layout.
bool ImprimirApuracaoICMS(const QString &parametros);

// The output register's request: P_USU (the request's own), then P_TPDT ("Tipo de Data" + 1),
// P_DTDE, P_DTATE, P_EMP (the typed company; empty sent as "0"), P_ORIGEM, P_ORDEM ("Ordenar
// por" + 1).
TRelatorioVisualizador RequisicaoRegistroSaida(int tipoData, const QDate &de, const QDate &ate, const QString &empresa, int origem,
                                               int ordem);
