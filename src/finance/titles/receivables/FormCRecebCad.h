#pragma once
// "Manutenção de Contas A Receber": the title register opened from the receivables list's
// "Novo (F1)". A new title is typed and saved as in the receivables register; a saved title
// can also be changed here ("Alterar"): the save runs the same checks and questions (the
// duplicate one aside) and rewrites it with TGravacaoTituloReceber::Alterar, whose documents
// follow their instalments.
#include "finance/titles/receivables/FormCPRRec.h"

class TFormCRecebCad;
inline TFormCRecebCad *FormCRecebCad = nullptr;

class TFormCRecebCad : public TFormCPRRec {
    Q_OBJECT
public:
    explicit TFormCRecebCad(QWidget *pai = nullptr);

    bool Editando() const { return m_editando; }
    bool Gravar() override;
    void Alterar() override;

protected:
    TDireito DireitoEdicao() const override { return m_editando ? TDireito::Alterar : TDireito::Incluir; }

private:
    TInstanciaJanela<TFormCRecebCad> m_instanciaCad{FormCRecebCad, this};
};
