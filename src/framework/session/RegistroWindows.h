#pragma once
// Per-user settings of the system (the registry key "\Software\Zorvane"), kept with
// QSettings under the organisation "Zorvane". The file may hold secrets (the NF-e
// certificate's password, the report login's), so it is owner-only (0600).
#include <QDateTime>
#include <QSettings>
#include <QString>
#include <memory>

class TRegistroWindows {
public:
    TRegistroWindows();
    ~TRegistroWindows();
    QString LerTexto(const QString &nome) const;
    int LerInteiro(const QString &nome) const;
    // The stored date, or the default text read as dd/MM/yyyy, or the server's now when that is empty.
    QDateTime LerData(const QString &nome, const QString &padrao) const;
    void GravarTexto(const QString &nome, const QString &texto);
    void GravarInteiro(const QString &nome, int valor);
    void GravarData(const QString &nome, const QDateTime &data);
    void Fechar();

private:
    std::unique_ptr<QSettings> m_chave;
};

QString LerRegistroUsuario(const QString &nome);
void GravarRegistroUsuario(const QString &nome, const QString &texto);

// The per-user settings, for every reader and writer of them. The file is created owner-only
// (0600) before anything is written to it (the writes keep its permissions), and an existing
// file readable by others is made owner-only when opened.
std::unique_ptr<QSettings> AbrirRegistroUsuario();
