#include "framework/session/RegistroWindows.h"

#include "framework/db/AcessoServidor.h"
#include "framework/text/Formatos.h"

namespace {
std::unique_ptr<QSettings> abrirChave()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorvane"),
                                       QStringLiteral("Zorvane"));
}
} // namespace

TRegistroWindows::TRegistroWindows() : m_chave(abrirChave()) {}
TRegistroWindows::~TRegistroWindows() { Fechar(); }

QString TRegistroWindows::LerTexto(const QString &nome) const { return m_chave ? m_chave->value(nome).toString() : QString(); }
int TRegistroWindows::LerInteiro(const QString &nome) const { return m_chave ? m_chave->value(nome).toInt() : 0; }

QDateTime TRegistroWindows::LerData(const QString &nome, const QString &padrao) const
{
    if (m_chave && m_chave->contains(nome)) {
        QDateTime d = QDateTime::fromString(m_chave->value(nome).toString(), Qt::ISODate);
        if (d.isValid()) return d;
    }
    if (padrao.isEmpty()) return DataHoraServidor();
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
    if (m_chave) m_chave->setValue(nome, data.toString(Qt::ISODate));
}

void TRegistroWindows::Fechar()
{
    if (m_chave) m_chave->sync();
    m_chave.reset();
}

QString LerRegistroUsuario(const QString &nome) { return abrirChave()->value(nome).toString(); }

void GravarRegistroUsuario(const QString &nome, const QString &texto)
{
    auto c = abrirChave();
    c->setValue(nome, texto);
    c->sync();
}
