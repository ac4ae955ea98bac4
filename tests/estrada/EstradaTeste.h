#pragma once
// Fixture of the end-to-end roads: one database with the demo data loaded as the run command
// loads it, the session of a demo user in the demo company, and the demo's "first" rows (the
// lowest-coded active customer, representative, product, operation, plan and charge type)
// that a new user would pick.
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Decimal.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QApplication>
#include <QTableWidget>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>

// Decimals print as numbers in the failures.
inline void PrintTo(const Decimal &d, std::ostream *os) { *os << d.paraTexto().toStdString(); }

class EstradaTeste : public TesteComBanco {
protected:
    static constexpr int Empresa = 1;
    static constexpr int UsuarioDemo = 3;   // the "demo" login's party

    void SetUp() override;
    void TearDown() override;

    // The first rows of the demo a new user picks.
    static int PrimeiroCliente();
    static int PrimeiroRepresentante();
    static int PrimeiroProduto();
    static int PrimeiraEmbalagem(int produto);
    static int PrimeiraOperacaoBalcao();
    static int PrimeiroPlano();
    static int PrimeiraCobranca();
    // The choices of an order invoiced by loading: the sale operation of type "NF" that makes
    // titles, a plan of several instalments, the customer's bank-slip charge type, and the bank
    // slip the invoicing window offers for generic slips.
    static int OperacaoVendaComTitulos();
    static int PlanoParcelado();
    static int CobrancaBoletoDoCliente(int cliente);
    static int BoletoDoFaturamento();

    // Stock row of the product in the demo company: quantity and reservation.
    struct EstoqueProduto {
        Decimal quantidade, reservada;
    };
    static EstoqueProduto Estoque(int produto);
    // The text separation map the last run wrote to the desktop (Mapa.txt).
    static QString ArquivoMapa();
    static QString LerMapa();
    // The printer chooser answered "file": the text maps go to the desktop.
    static void EscolherArquivoNaImpressora();
    // The next print manager answered as a user does: the row of the layout file named clicked,
    // "&Imprimir" clicked, then the file chosen in the printer list. What the manager showed
    // (its key and parameters, and its layout files) is kept in UltimoGerenciador.
    struct GerenciadorVisto {
        QString chave;
        QStringList layouts;
    };
    static GerenciadorVisto UltimoGerenciador;
    static void ImprimirPeloGerenciador(const QString &layout);
    // The next dialogs answered "Sim" when they ask and "OK" when they tell.
    static void ResponderSimOuOK(int dialogos);

    static Decimal Numero(const QString &sql, const QVariant &argumentos = QVariant())
    {
        return ValorDecimal(SelecionarValor(sql, argumentos));
    }
    static Decimal Numero(const QString &sql, std::initializer_list<QVariant> argumentos)
    {
        return ValorDecimal(SelecionarValor(sql, argumentos));
    }
    // The visible top-level window of the class named: a routine opened from its menu key.
    template <class T>
    static T *JanelaAberta(const char *classe)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(classe) && w->isVisible()) return qobject_cast<T *>(w);
        return nullptr;
    }
    // The visible top-level window of class T, whatever its object name.
    template <class T>
    static T *JanelaDaClasse()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *j = qobject_cast<T *>(w); j && j->isVisible()) return j;
        return nullptr;
    }
    // A click on the cell of the grid's row whose column holds the text; the row, -1 when none.
    static int ClicarLinhaDaGrade(QTableWidget *grade, int coluna, const QString &texto);
    // The answer to a search list: the row whose column holds the value, taken with Enter.
    static std::function<void(QWidget *)> LinhaDaLista(const QString &coluna, const QString &valor);
    static QString Texto(const QString &sql, const QVariant &argumentos = QVariant())
    {
        return ValorTexto(SelecionarValor(sql, argumentos)).trimmed();
    }
};
