/*
 * Builds the text of conf.ini from the current server connection and the user's settings, then
 * writes it through TArquivoGerado, which needs commit to finish. A failure to open or to commit
 * raises Excecao with the file's error text, so a returned path means both succeeded.
 */
#include "framework/output/ConfiguracaoJasper.h"
#include "framework/output/ArquivoGerado.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/DadosConexao.h"
#include "framework/core/Excecao.h"
#include "framework/session/RegistroWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString GravarConfiguracaoJasper(const QString &pasta)
{
    QString destino = pasta;
    if (destino.isEmpty()) {
        destino = PastaPrograma();
        // Tested just when the caller gave no folder; a folder passed in is used as it stands. The
        // config folder may not exist yet, hence the mkpath.
        if (!QFileInfo(destino).isWritable()) {
            destino = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
            QDir().mkpath(destino);
        }
    }
    const QString caminho = QDir(destino).filePath(QStringLiteral("conf.ini"));
    TDadosConexao *c = ObterDadosConexao();
    const auto cfg = AbrirRegistroUsuario();
    const QString usuario = cfg->value(QStringLiteral("relatorios/usuario"), QStringLiteral("consulta")).toString();
    const QString senha = cfg->value(QStringLiteral("relatorios/senha"), QStringLiteral("vandrok")).toString();

    QFile::remove(caminho);
    // the password inside: its owner's only from the first byte, and never written through a link
    TArquivoGerado f(caminho);
    f.definirPermissoes(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!f.open(QIODevice::WriteOnly)) throw Excecao(f.errorString());
    QByteArray t;
    t += "[Jasper]\n";
    t += "driverName=org.postgresql.Driver\n";
    // With port 5432 and database "loja" the value ends in ":5432/loja".
    t += "url=jdbc:postgresql://" + c->Servername.toUtf8() + ":" + QByteArray::number(c->Port) + "/" + c->Database.toUtf8() + "\n";
    t += "userName=" + usuario.toUtf8() + "\n";
    t += "passWord=" + senha.toUtf8() + "\n";
    f.write(t);
    if (!f.commit()) throw Excecao(f.errorString());
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}
