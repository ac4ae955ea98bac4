#pragma once
// Another station's transaction, for the tests of two stations at once: on a connection of its
// own (named `conexao`), its commands (each with its parameters) run in one transaction, which
// then holds its locks until this connection waits on one of them, and commits. Built once the
// commands have run.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <initializer_list>
#include <thread>
#include <utility>

class TOutraEstacaoTeste {
public:
    using TComandos = QList<std::pair<QString, QVariantList>>;
    TOutraEstacaoTeste(const QString &conexao, const TComandos &comandos);
    // commands without parameters
    TOutraEstacaoTeste(const QString &conexao, const QStringList &comandos);
    TOutraEstacaoTeste(const QString &conexao, std::initializer_list<const char *> comandos);
    ~TOutraEstacaoTeste();
    TOutraEstacaoTeste(const TOutraEstacaoTeste &) = delete;
    TOutraEstacaoTeste &operator=(const TOutraEstacaoTeste &) = delete;
    // waits for the other station to commit; whether this connection waited on its locks
    bool concluir();

private:
    std::atomic<int> m_pidEu{0};
    std::atomic<bool> m_reservou{false}, m_bloqueado{false};
    std::thread m_estacao;
};
