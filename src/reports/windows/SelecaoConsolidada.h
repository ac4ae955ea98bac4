#pragma once
// The rows the consolidated reports choose from (loadings for the consolidated separation map,
// basket production orders for the consolidated production list), headless: one bound
// statement reads them, the marks live in memory only, and the chosen codes go as "0," and
// the marked codes in ascending order.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

enum class TTipoSelecao { Carregamentos, OrdensProducao };

struct TLinhaSelecao {
    bool marcada = false;
    int codigo = 0;
    QString motorista;   // loadings: the driver's name
    QDateTime data;      // carcadhorario / opcadhorario
};

struct TFiltroSelecao {
    bool qualquerData = false;
    QDate de, ate;
    int empresa = 0;     // 0: every company
};

// The company edit's text as a code: empty is 0; anything but a whole number raises
// "Código de empresa inválido.".
int EmpresaSelecao(const QString &texto);
inline const QString MensagemEmpresaSelecaoInvalida = QStringLiteral("Código de empresa inválido.");

// The rows, in ascending code order, none marked. Production orders "EX" and "PD" never come.
QList<TLinhaSelecao> LerSelecao(TTipoSelecao tipo, const TFiltroSelecao &filtro);

// "0" followed by "," and each marked code in ascending order; empty when none is marked.
QString CodigosMarcados(const QList<TLinhaSelecao> &linhas);

// "Selecione ao menos um Carregamento." / "Selecione ao menos uma Ordem de Produção."
QString MensagemNenhumaMarcada(TTipoSelecao tipo);
