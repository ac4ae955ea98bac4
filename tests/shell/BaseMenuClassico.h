#pragma once
// The classic menu's tests: the logged session of the main-window tests (ana, company 1),
// the shell's routines registered as at start-up, an empty program folder, the main window's
// exception display, and stand-in windows of the modules not built here, registered under
// menu keys as those modules will register theirs.
#include "BasePrincipal.h"
#include "framework/db/AcessoServidor.h"
#include "framework/core/Aplicacao.h"
#include "framework/db/DadosConexao.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/session/ItemMenuAtual.h"
#include "shell/DespachoRotinas.h"
#include "shell/FormPrincipal.h"
#include "shell/MenuClassico.h"
#include "shell/RegistroRotinas.h"
#include "shell/RotinasShell.h"

#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <stdexcept>

class BaseMenuClassico : public BasePrincipal {
protected:
    void SetUp() override
    {
        BasePrincipal::SetUp();
        ASSERT_TRUE(pasta.isValid());
        DefinirPastaPrograma(pasta.path());
        DescartarDadosConexao();
        DefinirTratadorExcecao(&TFormPrincipal::TratarExcecaoAplicacao);
        ExecutarComando(QStringLiteral("delete from inventario"));
        RegistrarRotinasShell();
        ItemMenuAtual.clear();
    }
    void TearDown() override
    {
        for (const QString &k : registradas) RemoverRotinaRegistrada(k);
        for (const QPointer<QWidget> &w : janelas) delete w.data();
        LiberarListaForms();
        DefinirTratadorExcecao({});
        DefinirPastaPrograma(QString());
        BasePrincipal::TearDown();
    }

    // A stand-in window under the key; keys of one class share one window.
    void registrarJanela(const QString &chave, const QString &classe = QString(), AjusteJanela ajuste = {})
    {
        RegistrarRotina(
            chave, classe.isEmpty() ? QStringLiteral("TJanela_") + chave : classe,
            [this, chave]() -> QWidget * {
                auto *w = new QWidget;
                w->setObjectName(QStringLiteral("Janela_") + chave);
                janelas << w;
                ++criadas[chave];
                return w;
            },
            std::move(ajuste));
        registradas << chave;
    }
    void removerJanela(const QString &chave)
    {
        RemoverRotinaRegistrada(chave);
        registradas.removeAll(chave);
    }
    // A stand-in window of the key is shown.
    bool aberta(const QString &chave) const
    {
        for (const QPointer<QWidget> &w : janelas)
            if (w && w->isVisible() && w->objectName() == QStringLiteral("Janela_") + chave) return true;
        return false;
    }
    void fecharJanelas()
    {
        for (const QPointer<QWidget> &w : janelas)
            if (w) w->close();
    }
    // The logged user's right to every key of the menu.
    static void concederMenuClassico(const QString &login)
    {
        QStringList chaves;
        for (const ItemMenuClassico *i : ItensRotinaMenuClassico()) chaves << i->chave;
        chaves.removeDuplicates();
        conceder(login, chaves);
    }
    // The entry of a component name.
    static const ItemMenuClassico &entrada(const QString &nome)
    {
        for (const ItemMenuClassico *i : ItensRotinaMenuClassico())
            if (i->nome == nome) return *i;
        throw std::runtime_error("no entry " + nome.toStdString());
    }
    static void abrirContagem(int empresa, const char *parcial, const char *situacao = "AB")
    {
        ExecutarComando(QStringLiteral("insert into inventario (inv_empparcod, inv_parcial, inv_sta) values (:0, :1, :2)"),
                        {empresa, QString::fromLatin1(parcial), QString::fromLatin1(situacao)});
    }

    QTemporaryDir pasta;
    QStringList registradas;
    QList<QPointer<QWidget>> janelas;
    QMap<QString, int> criadas;
};
