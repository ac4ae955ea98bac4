#pragma once
// "Estorno de baixas a receber" / "a pagar": settled documents reversed one at a time by
// cancelling the settlement's movement (TEstornoBaixaLado), each document committed by itself.
// Keys "formbaiestrec" and "formbaiestpag"; the settlement window opens the one of its side.
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class TFormBaiEstCR;
class TFormBaiEstCP;
inline TFormBaiEstCR *FormBaiEstCR = nullptr;
inline TFormBaiEstCP *FormBaiEstCP = nullptr;

// One class for both sides; the differences of the payable window come from the side.
class TFormBaiEstLado : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    TFormBaiEstLado(const QString &lado, QWidget *pai = nullptr);
    void Estornar() override;

protected:
    void AplicarLado() override;
};

class TFormBaiEstCR : public TFormBaiEstLado {
    Q_OBJECT
public:
    explicit TFormBaiEstCR(QWidget *pai = nullptr) : TFormBaiEstLado(QStringLiteral("RECEBER"), pai) {}

private:
    TInstanciaJanela<TFormBaiEstCR> m_instancia{FormBaiEstCR, this};
};

class TFormBaiEstCP : public TFormBaiEstLado {
    Q_OBJECT
public:
    explicit TFormBaiEstCP(QWidget *pai = nullptr) : TFormBaiEstLado(QStringLiteral("PAGAR"), pai) {}

private:
    TInstanciaJanela<TFormBaiEstCP> m_instancia{FormBaiEstCP, this};
};

// The reversal window of the side (one instance each), restored and brought to front.
QWidget *AbrirFormBaiEstLado(const QString &lado);
