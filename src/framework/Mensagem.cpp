#include "framework/Mensagem.h"

#include "framework/Sessao.h"

#include <QMessageBox>

// Provisional: replaced by TFormMens.
int MostrarMensagem(const QString &texto, int tipo)
{
    QMessageBox box;
    box.setText(UsuarioLogado.toUpper() + QStringLiteral("\r\n") + texto);
    if (tipo & (tmExclusao | tmConfirmacao)) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    } else if (tipo & tmGravacao) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    int r = box.exec();
    switch (r) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Cancel: return mrCancel;
    default: return mrOk;
    }
}
