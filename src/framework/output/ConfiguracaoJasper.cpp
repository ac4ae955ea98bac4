#include "framework/output/ConfiguracaoJasper.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/DadosConexao.h"
#include "framework/core/Excecao.h"
#include "framework/session/RegistroWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString GravarConfiguracaoJasper(const QString &pasta)
{
    QString destino = pasta;
    if (destino.isEmpty()) {
        destino = PastaPrograma();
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
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) throw Excecao(QStringLiteral("Não foi possível gravar ") + caminho);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray t;
    t += "[Jasper]\n";
    t += "driverName=org.postgresql.Driver\n";
    t += "url=jdbc:postgresql://" + c->Servername.toUtf8() + ":" + QByteArray::number(c->Port) + "/" + c->Database.toUtf8() + "\n";
    t += "userName=" + usuario.toUtf8() + "\n";
    t += "passWord=" + senha.toUtf8() + "\n";
    f.write(t);
    if (!f.commit()) throw Excecao(QStringLiteral("Não foi possível gravar ") + caminho);
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}
