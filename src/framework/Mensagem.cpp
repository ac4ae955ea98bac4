/*
 * Shows a modal message under the user's name and turns the clicked button into a result code. The
 * type is tested as bits: the question types get Yes and No, tmGravacao also Cancel, and the rest
 * only OK.
 */
#include "framework/Mensagem.h"

#include "framework/Sessao.h"

#include <QMessageBox>
#include <QPushButton>

// Provisional: replaced by TFormMens.
int MostrarMensagem(const QString &texto, int tipo)
{
    QMessageBox box;
    box.setText(UsuarioLogado.toUpper() + QStringLiteral("\r\n") + texto);
    auto botao = [&box](const char *legenda, QMessageBox::ButtonRole papel) {
        return box.addButton(QString::fromUtf8(legenda), papel);
    };
    QAbstractButton *sim = nullptr, *nao = nullptr, *cancelar = nullptr;
    if (tipo & (tmExclusao | tmConfirmacao | tmGravacao)) {
        sim = botao("&Sim", QMessageBox::YesRole);
        nao = botao("&Não", QMessageBox::NoRole);
    }
    if (tipo & tmGravacao) cancelar = botao("&Cancelar", QMessageBox::RejectRole);
    if (!sim) botao("&OK", QMessageBox::AcceptRole);
    box.exec();
    QAbstractButton *c = box.clickedButton();
    if (c && c == sim) return mrYes;
    if (c && c == nao) return mrNo;
    if (c && c == cancelar) return mrCancel;
    // The OK button is not kept in a pointer, so its click ends here as mrOk. A question closed
    // without a recognised button counts as cancelled, never as yes.
    return sim ? mrCancel : mrOk;
}
