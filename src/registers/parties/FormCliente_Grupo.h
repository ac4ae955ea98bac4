#pragma once
// "Manutenção de Grupos de Cliente": the groups customers are classified in.
#include "framework/FormCRUD.h"

class QLineEdit;
class TDMGrupoCliente;

class TFormCliente_Grupo : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormCliente_Grupo(QWidget *pai = nullptr);
    ~TFormCliente_Grupo() override;

    static constexpr int TopicoAjuda = 38;

    TDMGrupoCliente *DMGrupoCliente = nullptr;
    QLineEdit *DBEdit1 = nullptr;   // cg_descricao
    QLineEdit *DBEdit2 = nullptr;   // cg_sigla

protected:
    TFonteDados *CriarDataSource() override;
};

inline TFormCliente_Grupo *FormCliente_Grupo = nullptr;
