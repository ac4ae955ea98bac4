#pragma once
// "Manutenção de Grupos Principais": the top level of the chart of accounts on the declared
// register window. A main group that an account group uses is never deleted (refused before
// the question, and again by the table's delete trigger).
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormGrupoPrinc;
inline TFormGrupoPrinc *FormGrupoPrinc = nullptr;

TDefinicaoCadastro DefinicaoGrupoPrinc();

class TFormGrupoPrinc : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormGrupoPrinc(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormGrupoPrinc> m_instancia{FormGrupoPrinc, this};
};
