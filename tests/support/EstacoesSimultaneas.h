#pragma once
// Several stations running the same save at once, each on a connection of its own with its own
// transaction control, all started together: the refusals' messages, sorted (an empty text for
// each save that passed).
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "support/BancoTeste.h"

#include <QMutex>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

inline QStringList GravarEmEstacoesSimultaneas(int estacoes, const std::function<void()> &gravar)
{
    QStringList resultados;
    QMutex trava, conexoes;
    std::atomic<int> prontas{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < estacoes; ++i)
        threads.emplace_back([&, i] {
            // the connections opened and closed one at a time (the driver's set-up is the
            // process's); only the saves run at once
            std::unique_ptr<TBancoDados> conexao;
            {
                QMutexLocker l(&conexoes);
                conexao = BancoTeste::novaConexao(QStringLiteral("estacao_%1").arg(i + 1));
            }
            TControleTransacao::DefinirDatabaseDaEstacao(conexao.get());
            ++prontas;
            while (prontas < estacoes) std::this_thread::yield();
            QString r;
            try {
                gravar();
            } catch (const Excecao &e) {
                r = e.mensagem().isEmpty() ? QStringLiteral("<recusada>") : e.mensagem();
            } catch (...) {
                r = QStringLiteral("<erro>");
            }
            TControleTransacao::DefinirDatabaseDaEstacao(nullptr);
            {
                QMutexLocker l(&conexoes);
                conexao.reset();
            }
            QMutexLocker l(&trava);
            resultados << r;
        });
    for (auto &t : threads) t.join();
    resultados.sort();
    return resultados;
}
