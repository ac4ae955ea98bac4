#pragma once
// "Manutenção de Lote": the lots of products (batch, manufacturing and expiry dates,
// laboratory) with the description composed from them. A declared register; the product
// window opens it on one lot.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormLote : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormLote(QWidget *pai = nullptr);
    ~TFormLote() override;

    void AbrirLote(int lotecod);
    // Writes the composed description into the lot being inserted or edited.
    void MontarDescricaoLote();

private:
    bool m_montando = false;
};

inline TFormLote *FormLote = nullptr;
