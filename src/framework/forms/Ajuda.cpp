/*
 * Opens the help of a numbered topic by trying the local page, then the online manual, then a
 * notice; each step is reached only when the one before had no target or openUrl returned false.
 * The manual's address is shared by the whole process through one static string.
 */
#include "framework/forms/Ajuda.h"

#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/RegistroWindows.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QAbstractButton>
#include <QUrlQuery>

namespace {
QString &enderecoManualInstalado()
{
    // Being local to the function, the string is built on first use, whatever the order in which
    // other statics are initialised.
    static QString endereco;
    return endereco;
}
} // namespace

QString ArquivoTopicoAjuda(int topico) { return PastaPrograma() + QStringLiteral("/ajuda/%1.html").arg(topico); }

void InstalarManualAjuda(const QString &enderecoPadrao) { enderecoManualInstalado() = enderecoPadrao.trimmed(); }

QString EnderecoManualAjuda()
{
    // The user's setting counts only while a manual is installed; on its own it does not turn the
    // online help on.
    if (enderecoManualInstalado().isEmpty()) return {};
    const QString doUsuario = LerRegistroUsuario(ChaveEnderecoManual).trimmed();
    return doUsuario.isEmpty() ? enderecoManualInstalado() : doUsuario;
}

QUrl EnderecoTopicoAjuda(int topico)
{
    const QString manual = EnderecoManualAjuda();
    if (manual.isEmpty()) return {};
    QUrl url(manual);
    QUrlQuery q(url);
    // A topic already in the address is dropped so that it appears once: the query "a=1&topico=3"
    // opened for topic 12 becomes "a=1&topico=12".
    q.removeAllQueryItems(QStringLiteral("topico"));
    q.addQueryItem(QStringLiteral("topico"), QString::number(topico));
    url.setQuery(q);
    return url;
}

void AbrirTopicoAjuda(int topico)
{
    const QString arquivo = ArquivoTopicoAjuda(topico);
    if (QFileInfo(arquivo).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo))) return;
    const QUrl manual = EnderecoTopicoAjuda(topico);
    if (manual.isValid() && !manual.isEmpty() && QDesktopServices::openUrl(manual)) return;
    MostrarMensagem(QStringLiteral("Ajuda não disponível para o tópico %1.").arg(topico), tmInformacao);
}

void LigarBotaoAjuda(TFormBase *janela)
{
    auto *botao = janela->findChild<QAbstractButton *>(QStringLiteral("tbAjuda"));
    if (!botao) return;
    // The topic is read at each click, not when connecting. With janela as context, the connection
    // ends with the window.
    QObject::connect(botao, &QAbstractButton::clicked, janela, [janela] { AbrirTopicoAjuda(janela->topicoAjudaJanela()); });
}
