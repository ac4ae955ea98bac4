#pragma once
// The save of the settlement window, without the window: over the marked rows (the list
// filtered to them) it refuses what is missing, finds the open advances of the payrolls of
// the marked payables, asks the questions of the check BEFORE any transaction, then settles
// the rows (with their cash movements) and the advances (without) in one transaction, where
// TDMDoc locks the cash box and each document and checks status and closing again.
#include <QString>

class TDataSet;
class TBancoDados;

struct TOpcoesBaixa {
    int caixa = 0;
    QString lado = QStringLiteral("RECEBER");
    bool agrupar = false;
    bool outrasCobrancas = false;
    bool descontoCheque = false;
};

// True when settled; false when a question was answered No or the check refused a closed
// day (its warning shown). Refusals raise: "Selecione ao menos um documento.", "Informe o
// Caixa.", those of TDMDoc. Nothing is written unless everything is.
bool GravarBaixaTitulos(TDataSet &marcados, const TOpcoesBaixa &opcoes, TBancoDados *banco = nullptr);

// The receipt parameter of settled documents: "P_DOCCOD=15,27,0".
QString ParametroRecibo(const QList<int> &documentos);
// The print key of the receipt of a side.
QString ChaveRecibo(const QString &lado);
