#pragma once
// "Aplicativo de Backup": starts the backup agent of the database server and shows its
// progress lines. The request runs in the background; the window stays responsive.
#include "shell/BarraExecucao.h"
#include "shell/LogExecucao.h"

#include <QWidget>

class TClienteBackup;

class TFormBckUp : public QWidget {
    Q_OBJECT
public:
    explicit TFormBckUp(QWidget *pai = nullptr);
    ~TFormBckUp() override;

    void Executar();
    QString log() const;

private:
    TClienteBackup *m_cliente = nullptr;
    TLogExecucao *m_log = nullptr;
    TBarraExecucao m_barra;
};

// The single instance, while open.
inline TFormBckUp *FormBckUp = nullptr;
