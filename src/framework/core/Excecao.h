#pragma once
// Base of the system's exceptions: every failure is raised as one of these and shown
// by the action handler or the application-wide exception display.
#include <QString>
#include <exception>
#include <string>

class Excecao : public std::exception {
public:
    explicit Excecao(QString mensagem) : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toStdString()) {}
    const QString &mensagem() const { return m_mensagem; }
    const char *what() const noexcept override { return m_utf8.c_str(); }
    // Class name shown by the main window for errors outside the known table.
    virtual QString nomeClasse() const { return QStringLiteral("Exception"); }

private:
    QString m_mensagem;
    std::string m_utf8;
};

// An error reported by the database server or by the client library.
class ErroBanco : public Excecao {
public:
    ErroBanco(QString mensagem, QString sqlstate = {}, QString sql = {})
        : Excecao(std::move(mensagem)), m_sqlstate(std::move(sqlstate)), m_sql(std::move(sql)) {}
    const QString &sqlstate() const { return m_sqlstate; }
    const QString &sql() const { return m_sql; }
    QString nomeClasse() const override { return QStringLiteral("EDatabaseError"); }

private:
    QString m_sqlstate;
    QString m_sql;
};

// The connection to the server is gone and could not be re-established.
class ErroConexaoPerdida : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
    QString nomeClasse() const override { return QStringLiteral("EDBEngineError"); }
};

// Quiet abort: leaves the current action without a message (the platform's silent exception).
class Abortar : public Excecao {
public:
    Abortar() : Excecao(QStringLiteral("Operation aborted")) {}
    QString nomeClasse() const override { return QStringLiteral("EAbort"); }
};
