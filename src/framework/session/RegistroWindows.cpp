/*
 * Reads and writes the per-user settings, either through an object that keeps them open or through
 * one-shot functions that open them at each call. Both ways go through AbrirRegistroUsuario, which
 * adjusts the file's permissions before handing out the QSettings. Writes reach storage at the
 * latest at the sync in Fechar or in GravarRegistroUsuario.
 */
#include "framework/session/RegistroWindows.h"

#include "framework/db/AcessoServidor.h"
#include "framework/text/Formatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr QFileDevice::Permissions SoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions DeOutros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The settings file exists owner-only before QSettings writes into it: created empty with
// 0600 (never wider, not even for a moment), or narrowed when it is open to others.
void protegerArquivo(const QString &arquivo)
{
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    if (!f.exists()) {
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        // NewOnly makes the open fail if the file has appeared since the check, so the content
        // another run wrote is not truncated.
        f.open(QIODevice::WriteOnly | QIODevice::NewOnly, SoDono);   // another run may have just created it
        f.close();
    }
    // Covers existing files and one just created by another run: mode 0644 has group and other
    // read bits, so it becomes 0600, while a file with owner bits only is left alone.
    if (f.exists() && (f.permissions() & DeOutros)) f.setPermissions(SoDono);
}
} // namespace

std::unique_ptr<QSettings> AbrirRegistroUsuario()
{
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorvane"), QStringLiteral("Zorvane"));
    // QSettings is built first because it supplies the file name; the permissions are set before
    // any caller can write a value.
    protegerArquivo(s->fileName());
    return s;
}

TRegistroWindows::TRegistroWindows() : m_chave(AbrirRegistroUsuario()) {}
TRegistroWindows::~TRegistroWindows() { Fechar(); }

QString TRegistroWindows::LerTexto(const QString &nome) const { return m_chave ? m_chave->value(nome).toString() : QString(); }
int TRegistroWindows::LerInteiro(const QString &nome) const { return m_chave ? m_chave->value(nome).toInt() : 0; }

QDateTime TRegistroWindows::LerData(const QString &nome, const QString &padrao) const
{
    if (m_chave && m_chave->contains(nome)) {
        QDateTime d = QDateTime::fromString(m_chave->value(nome).toString(), Qt::ISODate);
        // A stored text that does not parse as an ISO date falls through to the default, just like
        // a missing entry.
        if (d.isValid()) return d;
    }
    if (padrao.isEmpty()) return DataHoraServidor();
    // The default gives midnight of that day; a text that does not fit the format gives an invalid
    // date-time, not the server's time.
    return QDateTime(QDate::fromString(padrao, FormatoData), QTime(0, 0));
}

void TRegistroWindows::GravarTexto(const QString &nome, const QString &texto)
{
    if (m_chave) m_chave->setValue(nome, texto);
}
void TRegistroWindows::GravarInteiro(const QString &nome, int valor)
{
    if (m_chave) m_chave->setValue(nome, valor);
}
void TRegistroWindows::GravarData(const QString &nome, const QDateTime &data)
{
    // The ISO text stops at whole seconds, so milliseconds are lost, and LerData has to parse the
    // same format.
    if (m_chave) m_chave->setValue(nome, data.toString(Qt::ISODate));
}

void TRegistroWindows::Fechar()
{
    if (m_chave) m_chave->sync();
    // From here on reads return empty text, 0 or the default date, and writes are ignored. The
    // destructor may call this again without effect.
    m_chave.reset();
}

QString LerRegistroUsuario(const QString &nome) { return AbrirRegistroUsuario()->value(nome).toString(); }

void GravarRegistroUsuario(const QString &nome, const QString &texto)
{
    auto c = AbrirRegistroUsuario();
    c->setValue(nome, texto);
    c->sync();
}
