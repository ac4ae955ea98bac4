#pragma once
// "Manutenção de Movimentações de RCA" (menu key formrcamv): manual debit and credit entries
// of a representative (rcamv), outside the sales. A new entry is an active debit dated today;
// its value must be above zero; the history text is written in the save's transaction.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

inline const QString kMensagemValorMovimentoRCA = QStringLiteral("O valor deve ser maior que zero.");

TDefinicaoCadastro DefinicaoMovimentosRCA();

class ModeloRCAMv : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    // code 0, status "A", nature "D", the server's date
    void AoNovoRegistro(TDataSet &ds) override;
    // the value above zero, then who created or changed the entry and when
    void AntesGravar(TDataSet &ds) override;
};

class TFormRCAMv;
inline TFormRCAMv *FormRCAMv = nullptr;

class TFormRCAMv : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormRCAMv(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormRCAMv> m_instancia{FormRCAMv, this};
};
