#pragma once
// A thousand names for the search tests: 990 made of a first name, a second name and a surname
// (cod 1..990), ten whose names hold the signs a user may type (cod 991..1000), and one with
// its words far apart (1001).
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormPesquisa.h"
#include "framework/grid/ModeloDataSet.h"
#include "support/BancoTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QTableView>
#include <functional>

inline void CriarTabelaPesquisa()
{
    ExecutarComando(QStringLiteral("create table if not exists t_pesq (cod integer primary key, nome varchar(60) not null, "
                                   "fantasia varchar(60) not null default '', sit char(1) not null default 'A', valor numeric(12,2))"));
    ExecutarComando(QStringLiteral("delete from t_pesq"));
    ExecutarComando(QStringLiteral(
        "insert into t_pesq (cod, nome, fantasia, sit, valor) select i, "
        "(array['MARIA','ANA','JOAO','PEDRO','PAULO','LUCAS','CARLA','RITA','JOSE','MARCOS'])[1 + i % 10] || ' ' || "
        "(array['JOSE','LUIZ','CLARA','HELENA','AUGUSTO','VITOR','ALICE','SOFIA','RAFAEL','BRUNO'])[1 + (i / 10) % 10] || ' ' || "
        "(array['SILVA','SOUZA','COSTA','SANTOS','OLIVEIRA','PEREIRA','LIMA','CARVALHO','FERREIRA','ALMEIDA'])[1 + (i / 100) % 10], "
        "'fantasia ' || i, case when i % 7 = 0 then 'I' else 'A' end, i * 1.5 from generate_series(1, 990) as g(i)"));
    ExecutarComando(QStringLiteral(
        "insert into t_pesq (cod, nome, fantasia) values (991, 'O''BRIEN COMERCIO', 'quote'), (992, '100% ALGODAO', 'pct'), "
        "(993, 'A_B DISTRIBUIDORA', 'sub'), (994, 'AXB DISTRIBUIDORA', 'x'), (995, 'X;Y LTDA', 'semi'), "
        "(996, 'BARRA\\INVERTIDA', 'barra'), (997, 'ABC%DEF', 'pct2'), (998, 'ABCXDEF', 'x2'), "
        "(999, 'ROBERTO '' OR 1=1 --', 'inj'), (1000, 'ZULMIRA', 'z'), (1001, 'MARIA DE FATIMA JOSE', 'longe')"));
}

// A grid column of a field.
inline TColunaGrade ColunaDe(const QString &campo, bool somenteLeitura = false)
{
    TColunaGrade c;
    c.campo = campo;
    c.somenteLeitura = somenteLeitura;
    return c;
}

// Names of the table (upper-cased) matching the words in order, anywhere in the name.
inline QStringList NomesComPalavras(const QStringList &palavras)
{
    QStringList partes;
    for (const QString &p : palavras) partes << QRegularExpression::escape(p);
    const QRegularExpression re(partes.join(QStringLiteral(".*")));
    QStringList r;
    auto q = AbrirConsulta(QStringLiteral("select upper(nome) as nome from t_pesq order by cod"));
    for (q->primeiro(); !q->eof(); q->proximo())
        if (re.match(q->texto(QStringLiteral("nome"))).hasMatch()) r << q->texto(QStringLiteral("nome"));
    return r;
}

// Every name and code of the table, to show that a search changed nothing.
inline QString ConteudoTabelaPesquisa()
{
    return SelecionarValor(QStringLiteral("select count(*) || ':' || md5(string_agg(cod || nome, ',' order by cod)) from t_pesq")).toString();
}

class TesteComPesquisa : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        CriarTabelaPesquisa();
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
};

// A window with a code edit, its read-only description, its list button and another edit.
struct JanelaCodigo {
    QWidget janela;
    QLineEdit *codigo = new QLineEdit(&janela);
    QLineEdit *descricao = new QLineEdit(&janela);
    QPushButton *botao = new QPushButton(QStringLiteral("..."), &janela);
    QLineEdit *proximo = new QLineEdit(&janela);
    JanelaCodigo()
    {
        auto *l = new QVBoxLayout(&janela);
        for (QWidget *w : {static_cast<QWidget *>(codigo), static_cast<QWidget *>(descricao), static_cast<QWidget *>(botao),
                           static_cast<QWidget *>(proximo)})
            l->addWidget(w);
        descricao->setReadOnly(true);
        descricao->setFocusPolicy(Qt::NoFocus);
    }
    // Into the code edit and out of it, as Tab does (a window a dialog left is activated again).
    void entrar()
    {
        if (!janela.isActiveWindow()) AtivarJanela(&janela);
        proximo->setFocus();
        codigo->setFocus(Qt::TabFocusReason);
    }
    void sair() { proximo->setFocus(Qt::TabFocusReason); }
};

// Readable QStrings in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
