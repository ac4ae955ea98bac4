#pragma once
// Windows of the cash module that the title windows open: the settlement window with its
// filters preset, and the instalment split dialog. The cash module installs both openers at
// start-up (wired in src/app/); with none installed the call raises a clear message.
#include <QDate>
#include <QString>
#include <functional>

class QWidget;

// What a title or renegotiation window presets before the settlement window selects.
struct TPredefinicaoBaixa {
    QString lado = QStringLiteral("RECEBER");   // "RECEBER" or "PAGAR"
    int tipoData = 0;                           // 0 "Dt. Lançamento", 1 "Dt. Vencimento"
    bool qualquerData = false;
    QDate de, ate;                              // invalid: the window's own dates
    int parceiro = 0;
    QString notaFiscal, documento;
};

// The answers of the instalment split dialog; confirmado false when it could not be shown.
struct TDivisaoParcelas {
    bool confirmado = false;
    int cobranca = 0;
    QDate primeiroVencimento;
    int intervalo = 30;
    bool mesmoDia = false;
};

using AberturaBaixaTitulos = std::function<void(const TPredefinicaoBaixa &)>;
using AberturaDivisaoParcelas = std::function<TDivisaoParcelas(QWidget *pai)>;

void DefinirAberturaBaixaTitulos(AberturaBaixaTitulos abertura);
void DefinirAberturaDivisaoParcelas(AberturaDivisaoParcelas abertura);

// Opens (or brings to front) the settlement window of the side, presets it and selects.
void AbrirBaixaTitulos(const TPredefinicaoBaixa &predefinicao);
// Shows the instalment split dialog modally and gives its answers.
TDivisaoParcelas PerguntarDivisaoParcelas(QWidget *pai);
