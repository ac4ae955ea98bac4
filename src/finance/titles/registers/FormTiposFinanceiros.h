#pragma once
// The code tables of the finance side, each on the declared register window: settlement types
// ("Manutenção de Tipos de Baixa"), cash-movement types (the system finds them by sigla: "EL"
// is never altered and none is deleted), bonus types (with their management account, refused
// while a purchase-order bonus uses them) and cheque-return types.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormTB;
inline TFormTB *FormTB = nullptr;
class TFormTCxMV;
inline TFormTCxMV *FormTCxMV = nullptr;
class TFormTBon;
inline TFormTBon *FormTBon = nullptr;
class TFormTDvCh;
inline TFormTDvCh *FormTDvCh = nullptr;

TDefinicaoCadastro DefinicaoTiposBaixa();
TDefinicaoCadastro DefinicaoTiposMovimentoCaixa();
TDefinicaoCadastro DefinicaoTiposBonus();
TDefinicaoCadastro DefinicaoTiposDevolucaoCheque();

class TFormTB : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTB(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormTB> m_instancia{FormTB, this};
};

class TFormTCxMV : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTCxMV(QWidget *pai = nullptr);
    void tbAlterarClick() override;   // "EL" stays as the system wrote it
    void tbExcluirClick() override {}  // no movement type is deleted

private:
    TInstanciaJanela<TFormTCxMV> m_instancia{FormTCxMV, this};
};

class TFormTBon : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTBon(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormTBon> m_instancia{FormTBon, this};
};

class TFormTDvCh : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTDvCh(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormTDvCh> m_instancia{FormTDvCh, this};
};
