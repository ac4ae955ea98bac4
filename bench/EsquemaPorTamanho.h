#pragma once
// Sizes of a work that live side by side, so that they can be timed in turns
// (zvbench::CasoTamanhosEmTurnos...) where the work reads a table that grows with the size:
// each size keeps its own copies of the tables named (schema "<prefixo>_<n>", tables made like
// the program's, indexes, defaults and checks included, empty) and a connection of its own whose
// search path puts that schema before the program's, so the work's statements, unqualified,
// read the size's tables and everything else from the program's. Each connection keeps its own
// prepared statements, as a workstation's does. A size's turn makes its connection the
// program's (Usar, untimed as a turn's `antes`).
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QStringList>
#include <map>
#include <memory>

class EsquemasPorTamanho {
public:
    // prefixo and tabelas are the program's own constants, never input
    EsquemasPorTamanho(QString prefixo, QStringList tabelas) : m_prefixo(std::move(prefixo)), m_tabelas(std::move(tabelas)) {}
    ~EsquemasPorTamanho() { m_tamanhos.clear(); }
    EsquemasPorTamanho(const EsquemasPorTamanho &) = delete;
    EsquemasPorTamanho &operator=(const EsquemasPorTamanho &) = delete;

    bool existe(int64_t n) const { return m_tamanhos.count(n) > 0; }

    // The size's schema made anew with its empty tables and its connection; `preencher` then
    // runs on that connection (its statements write the size's tables), and the tables are
    // vacuumed and analysed, as the server's own upkeep leaves them. The program's connection is
    // the controller's again afterwards, also when a statement fails.
    template <class Preencher>
    void criar(int64_t n, Preencher preencher)
    {
        const QString esquema = m_prefixo + QStringLiteral("_") + QString::number(n);
        ExecutarComando(QStringLiteral("drop schema if exists %1 cascade").arg(esquema));
        ExecutarComando(QStringLiteral("create schema %1").arg(esquema));
        for (const QString &tabela : m_tabelas)
            ExecutarComando(QStringLiteral("create table %1.%2 (like public.%2 including all)").arg(esquema, tabela));
        auto banco = std::make_unique<TBancoDados>(esquema);
        banco->definirServico(QStringLiteral("zorvane"));
        banco->conectar();
        struct Voltar {
            TBancoDados *anterior = TControleTransacao::ObterDatabase();
            ~Voltar() { TControleTransacao::DefinirDatabase(anterior); }
        } voltar;
        TControleTransacao::DefinirDatabase(banco.get());
        ExecutarComando(QStringLiteral("select set_config('search_path', :0, false)"), esquema + QStringLiteral(", public"));
        preencher(n);
        for (const QString &tabela : m_tabelas) ExecutarComando(QStringLiteral("vacuum analyze ") + tabela);
        m_tamanhos[n] = std::move(banco);
    }

    // The size's connection made the program's.
    void usar(int64_t n) const { TControleTransacao::DefinirDatabase(m_tamanhos.at(n).get()); }

private:
    QString m_prefixo;
    QStringList m_tabelas;
    std::map<int64_t, std::unique_ptr<TBancoDados>> m_tamanhos;
};
