#include "framework/forms/Ajuda.h"

#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

QString ArquivoTopicoAjuda(int topico) { return PastaPrograma() + QStringLiteral("/ajuda/%1.html").arg(topico); }

void AbrirTopicoAjuda(int topico)
{
    const QString arquivo = ArquivoTopicoAjuda(topico);
    if (QFileInfo(arquivo).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo))) return;
    MostrarMensagem(QStringLiteral("Ajuda não disponível para o tópico %1.").arg(topico), tmInformacao);
}
