#pragma once
// "Importadora PC": asks the LAN import service for one import and shows its progress.
// The import runs in the background; the window stays responsive.
#include "framework/forms/FormBase.h"
#include "shell/BarraExecucao.h"
#include "shell/LogExecucao.h"

class QButtonGroup;
class QLabel;
class TClienteImportacaoPC;

class TFormImportPC : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImportPC(QWidget *pai = nullptr);
    ~TFormImportPC() override;

    void Executar();
    TClienteImportacaoPC *cliente() const { return m_cliente; }

private:
    TClienteImportacaoPC *m_cliente = nullptr;
    QButtonGroup *m_opcoes = nullptr;
    TLogExecucao *m_memo = nullptr;
    QLabel *m_progresso = nullptr;
    TBarraExecucao m_barra;
};

inline TFormImportPC *FormImportPC = nullptr;
