#pragma once
// "Manutenção de Grupos de Cliente": the groups customers are classified in.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/DMGrupoCliente.h"

class QLineEdit;

class TFormCliente_Grupo;
inline TFormCliente_Grupo *FormCliente_Grupo = nullptr;

class TFormCliente_Grupo : public TFormCRUDModulo<TDMGrupoCliente> {
    Q_OBJECT
public:
    explicit TFormCliente_Grupo(QWidget *pai = nullptr);

    static constexpr int TopicoAjuda = 38;

    QLineEdit *DBEdit1 = nullptr;   // cg_descricao
    QLineEdit *DBEdit2 = nullptr;   // cg_sigla

private:
    TInstanciaJanela<TFormCliente_Grupo> m_instancia{FormCliente_Grupo, this};
};
