/*
 * Builds every chooser on Qt's own QFileDialog, with Portuguese captions, columns and button
 * hints. The three Escolher functions differ only in the modes they hand to the shared Escolher,
 * which returns an empty text when nothing is chosen. The two Edit routines start from the edit's
 * text and write the choice back through EscolhaNoEdit.
 */
#include "framework/input/SelecaoArquivo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

namespace {
// An empty choice leaves the edit's text and the focus alone, but the window is brought to the
// front in both cases.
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

// The chooser's columns as the system writes them: Qt's file model speaks the desktop's
// locale (English names and dates under LANG=C).
class TColunasArquivo : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
            switch (secao) {
            case 0: return QStringLiteral("Nome");
            case 1: return QStringLiteral("Tamanho");
            case 2: return QStringLiteral("Tipo");
            case 3: return QStringLiteral("Data de modificação");
            default: break;
            }
        }
        return QIdentityProxyModel::headerData(secao, orientacao, papel);
    }

    // Rewrites only the display text of columns 1 to 3 (size, type, date). Names, icons and other
    // roles pass through, as does everything when the source is not a QFileSystemModel.
    QVariant data(const QModelIndex &indice, int papel) const override
    {
        const auto *arquivos = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!arquivos || papel != Qt::DisplayRole || indice.column() < 1 || indice.column() > 3)
            return QIdentityProxyModel::data(indice, papel);
        // The index belongs to the proxy; the file model accepts only its own, so it is mapped
        // back before fileInfo and lastModified.
        const QModelIndex origem = mapToSource(indice);
        const QFileInfo info = arquivos->fileInfo(origem);
        switch (indice.column()) {
        case 1:
            // The locale is fixed here so that the number is written the Brazilian way whatever
            // the desktop uses. Folders show no size.
            return info.isDir() ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(info.size());
        case 2:
            if (info.isDir()) return QStringLiteral("Pasta");
            // The suffix is what follows the last dot: "dados.tar.gz" gives "Arquivo GZ", and a
            // name without a dot gives plain "Arquivo".
            return info.suffix().isEmpty() ? QStringLiteral("Arquivo") : QStringLiteral("Arquivo ") + info.suffix().toUpper();
        default: {
            const QDateTime quando = arquivos->lastModified(origem);
            return quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
        }
        }
    }
};

// The window's words for the chooser's own buttons.
void TraduzirBotoes(QFileDialog &dialogo)
{
    // These are the object names of the tool buttons inside Qt's non-native dialog. A name that is
    // not found is skipped, and its button keeps Qt's own hint.
    const struct {
        const char *nome;
        const char *dica;
    } botoes[] = {{"backButton", "Voltar"},          {"forwardButton", "Avançar"},     {"toParentButton", "Pasta acima"},
                  {"newFolderButton", "Nova pasta"}, {"listModeButton", "Lista"},       {"detailModeButton", "Detalhes"}};
    for (const auto &b : botoes)
        if (auto *t = dialogo.findChild<QToolButton *>(QString::fromLatin1(b.nome))) {
            t->setToolTip(QString::fromUtf8(b.dica));
            t->setAccessibleName(QString::fromUtf8(b.dica));
        }
}

QString Escolher(QWidget *pai, const QString &titulo, const QString &inicial, const QString &filtro, QFileDialog::FileMode modo,
                 QFileDialog::AcceptMode aceitar, const char *nome)
{
    QFileDialog dialogo(pai, titulo, inicial, FiltroDialogoArquivo(filtro));
    dialogo.setObjectName(QString::fromLatin1(nome));
    dialogo.setFileMode(modo);
    dialogo.setAcceptMode(aceitar);
    if (modo == QFileDialog::Directory) dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    // Must come before the captions below: it sets "Arquivo:" and "Abrir" for every dialog, and
    // the folder and save cases then replace them.
    PrepararDialogoArquivo(dialogo);
    if (modo == QFileDialog::Directory) {
        dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Pasta:"));
        dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Escolher"));
    } else if (aceitar == QFileDialog::AcceptSave) {
        dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Salvar"));
    }
    // Giving up and accepting with nothing selected both end in an empty text, so callers need a
    // single test.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
    return dialogo.selectedFiles().constFirst();
}
} // namespace

void PrepararDialogoArquivo(QFileDialog &dialogo)
{
    // the program's own chooser, so that every word of it is ours
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Arquivo:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Abrir"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    // A dialog that already has a proxy keeps it, so preparing one twice does not stack or replace
    // models. The dialog is the parent and destroys the proxy. Both the proxy and the button hints
    // need the non-native dialog chosen above.
    if (!dialogo.proxyModel()) dialogo.setProxyModel(new TColunasArquivo(&dialogo));
    TraduzirBotoes(dialogo);
}

QString EscolherPasta(QWidget *pai, const QString &titulo, const QString &inicial)
{
    return Escolher(pai, titulo, inicial, QString(), QFileDialog::Directory, QFileDialog::AcceptOpen, "DialogoPasta");
}

QString EscolherArquivo(QWidget *pai, const QString &titulo, const QString &inicial, const QString &filtro)
{
    return Escolher(pai, titulo, inicial, filtro, QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "DialogoArquivo");
}

QString EscolherArquivoGravar(QWidget *pai, const QString &titulo, const QString &inicial, const QString &filtro)
{
    return Escolher(pai, titulo, inicial, filtro, QFileDialog::AnyFile, QFileDialog::AcceptSave, "DialogoGravarArquivo");
}

QString FiltroDialogoArquivo(const QString &filtro)
{
    if (!filtro.contains(u'|')) return filtro;
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    // Steps two parts at a time and needs a pattern after each description, so a last part left
    // without its pair, such as the empty one after a closing bar, is ignored.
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
    // Lets pending events, such as repaints, run before the modal dialog opens.
    QCoreApplication::processEvents();
    const QString pasta = EscolherPasta(edit, QStringLiteral("Diretórios"), edit->text());
    // An empty answer is still empty after the conversion, so EscolhaNoEdit recognises that the
    // user gave up.
    EscolhaNoEdit(edit, QDir::toNativeSeparators(pasta));
}

void SelecionarArquivoEdit(QLineEdit *edit, const QString &filtro, const QString &titulo)
{
    if (!edit) return;
    QCoreApplication::processEvents();
    const QString arquivo = EscolherArquivo(edit, titulo, edit->text(), filtro);
    EscolhaNoEdit(edit, QDir::toNativeSeparators(arquivo));
}
