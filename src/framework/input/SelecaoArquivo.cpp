#include "framework/input/SelecaoArquivo.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {
void EscolhaNoEdit(QLineEdit *edit, const QString &escolha)
{
    if (!escolha.isEmpty()) {
        edit->setText(escolha);
        edit->setFocus(Qt::OtherFocusReason);
    }
    QWidget *janela = edit->window();
    janela->raise();
    janela->activateWindow();
}
} // namespace

QString EscolherPasta(QWidget *pai, const QString &titulo, const QString &inicial)
{
    QFileDialog dialogo(pai, titulo, inicial);
    dialogo.setObjectName(QStringLiteral("DialogoPasta"));
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    // the program's own chooser, so that every word of it is ours
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Pasta:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Escolher"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
    return dialogo.selectedFiles().constFirst();
}

QString FiltroDialogoArquivo(const QString &filtro)
{
    if (!filtro.contains(u'|')) return filtro;
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString padroes = partes[i + 1];
        padroes.replace(u';', u' ');
        filtros << partes[i] + QStringLiteral(" (") + padroes + u')';
    }
    return filtros.join(QStringLiteral(";;"));
}

void SelecionarDiretorioEdit(QLineEdit *edit)
{
    if (!edit) return;
    QCoreApplication::processEvents();
    const QString pasta = EscolherPasta(edit, QStringLiteral("Diretórios"), edit->text());
    EscolhaNoEdit(edit, QDir::toNativeSeparators(pasta));
}

void SelecionarArquivoEdit(QLineEdit *edit, const QString &filtro, const QString &titulo)
{
    if (!edit) return;
    QCoreApplication::processEvents();
    const QString arquivo = QFileDialog::getOpenFileName(edit, titulo, edit->text(), FiltroDialogoArquivo(filtro));
    EscolhaNoEdit(edit, QDir::toNativeSeparators(arquivo));
}
