#pragma once
// "Tipo de Fornecedor" (formtipoforn): the supplier types, keyed by a two-letter code typed by
// the user; a code already in use and a type a supplier names are refused with messages.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormTipoForn : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTipoForn(QWidget *pai = nullptr);
};
