/*
 * Defines how a price book is validated, given defaults, linked to a base book and deleted. The
 * constructor registers the fields and the queries that check a code or block a deletion, and the
 * overrides add their work to the base class's steps. AplicarLivroBase is called by the form once
 * the book's row is written, because its database functions receive only the book's code. On
 * deletion QBeforeDelete notes the code in m_excluido and QAfterDelete uses it to clear the
 * dependent rows.
 */
#include "pricing/registers/DMLP.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

namespace {
const QStringList kColunasLP{"lpcod",    "lpdes",                "lpempparcod",       "lpuf",            "lppercfrete",
                             "lplpcod",  "lplpperc",             "lpaplicmgideallpbase", "lpaplicdesclpbase", "lpaplicaumlpbase"};
}

TDMLP::TDMLP(QObject *dono) : TDataModuleCadastro(dono, QStringLiteral("lp"), {QStringLiteral("lpcod")}, kColunasLP)
{
    NomeSequencia = QStringLiteral("lp_lpcod_seq");
    Q.definirCampo(QStringLiteral("lpcod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("lpdes")).definirRotulo(QStringLiteral("Livro")).definirTamanho(80).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("lpempparcod")).definirRotulo(QStringLiteral("Empresa"));
    Q.definirCampo(QStringLiteral("lpuf")).definirRotulo(QStringLiteral("UF")).definirTamanho(2).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("lppercfrete")).definirRotulo(QStringLiteral("%Frete")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("lplpcod")).definirRotulo(QStringLiteral("Livro Base"));
    Q.definirCampo(QStringLiteral("lplpperc")).definirRotulo(QStringLiteral("%Majoração"));
    for (const char *c : {"lpaplicmgideallpbase", "lpaplicdesclpbase", "lpaplicaumlpbase"})
        Q.definirCampo(QString::fromLatin1(c)).definirTamanho(1);
    CampoFocoNovoRegistro = QStringLiteral("lpdes");
    // The typed value is bound to :0, and the query has to find it. For the company that means a
    // row in emp, so the code of a party that is not a company does not pass.
    ExigirCodigoExistente(QStringLiteral("lpuf"), QStringLiteral("select ufsigla from uf where ufsigla = :0"));
    ExigirCodigoExistente(QStringLiteral("lpempparcod"), QStringLiteral("select empparcod from emp where empparcod = :0"));
    RecusarExclusaoSe(QStringLiteral("select loclpcod from loc where loclpcod=:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Livro de Preços está sendo utilizado em Localidades!"));
    RecusarExclusaoSe(QStringLiteral("select cliparcod from cli where clilpcod=:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Livro de Preços está sendo utilizado em Clientes!"));
    // A book that names itself as base does not block its own deletion: for book 7, only a row
    // with lplpcod 7 and a code other than 7 counts.
    RecusarExclusaoSe(QStringLiteral("select lpcod from lp where lplpcod=:0 and lpcod<>:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Livro de Preços é o Livro Base de outro Livro de Preços!"));
}

void TDMLP::QNewRecord(TDataSet &ds)
{
    TDataModuleCadastro::QNewRecord(ds);
    ds.campo(QStringLiteral("lplpcod")).definirValor(QVariant());
    ds.campo(QStringLiteral("lpempparcod")).definirValor(QVariant());
    // The freight field is mandatory, so a new book starts with 0 rather than empty.
    ds.campo(QStringLiteral("lppercfrete")).definirValor(0);
    ds.campo(QStringLiteral("lplpperc")).definirValor(0);
    for (const char *c : {"lpaplicmgideallpbase", "lpaplicdesclpbase", "lpaplicaumlpbase"})
        ds.campo(QString::fromLatin1(c)).definirValor(QStringLiteral("N"));
}

void TDMLP::ValidarRegistro(TDataSet &ds)
{
    TDataModuleCadastro::ValidarRegistro(ds);
    // an emptied markup is no markup; an emptied or 0 base book is no base book
    if (ds.campo(QStringLiteral("lplpperc")).nulo()) ds.campo(QStringLiteral("lplpperc")).definirValor(0);
    if (ds.campo(QStringLiteral("lplpcod")).inteiro() <= 0 && !ds.campo(QStringLiteral("lplpcod")).nulo())
        ds.campo(QStringLiteral("lplpcod")).definirValor(QVariant());
}

void TDMLP::AplicarLivroBase(int livro, int livroBase)
{
    try {
        // The link is checked before any price is copied, so a loop is refused before
        // f_copiar_livro could follow it.
        if (livroBase > 0) ExecutarComando(QStringLiteral("select f_lp_verificar_vinculo(:0)"), livro);
    } catch (const ErroBanco &e) {
        // Only the state ZV124 is turned into a message for the user; any other database error
        // goes on unchanged.
        if (e.sqlstate() != QLatin1String("ZV124")) throw;
        // The user sees just the sentence that starts at this phrase, up to the first line break.
        // Text in front of it and further lines are cut; if the phrase is absent, the whole
        // message is shown.
        const int i = e.mensagem().indexOf(QStringLiteral("O vínculo geraria"));
        throw Excecao(i >= 0 ? e.mensagem().mid(i).section(QLatin1Char('\n'), 0, 0) : e.mensagem());
    }
    if (livroBase > 0) ExecutarComando(QStringLiteral("select * from f_copiar_livro(:0)"), livro);
}

void TDMLP::QBeforeDelete(TDataSet &ds)
{
    TDataModuleCadastro::QBeforeDelete(ds);
    // The code is kept here because after the delete the dataset no longer stands on the deleted
    // record.
    m_excluido = ds.campo(QStringLiteral("lpcod")).inteiro();
}

void TDMLP::QAfterDelete(TDataSet &ds)
{
    const int livro = m_excluido;
    TControleTransacao::Executar(this, [&] {
        TDataModuleCadastro::QAfterDelete(ds);
        ExecutarComando(QStringLiteral("delete from preco where precolpcod = :0"), livro);
        ExecutarComando(QStringLiteral("delete from lpclp where lpclplpcod = :0"), livro);
    });
}
