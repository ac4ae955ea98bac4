/*
 * Maintains the register of price columns: it sets the fields up, refuses to delete a column still
 * in use and gives new records their defaults. When a saved edit changes the day count,
 * QBeforePost remembers it in m_marcarRefazer and m_coluna, and MarcarRefazerPrecos later uses
 * both to flag the companies concerned.
 */
#include "pricing/registers/DMCLP.h"

#include "framework/db/ConsultasSQL.h"

namespace {
const QStringList kColunasCLP{"clpcod", "clpdes", "clpqtdedias", "clp_impr_lp", "clpcom", "clpcomav"};
}

TDMCLP::TDMCLP(QObject *dono) : TDataModuleCadastro(dono, QStringLiteral("clp"), {QStringLiteral("clpcod")}, kColunasCLP)
{
    NomeSequencia = QStringLiteral("seq_clp");
    Q.definirCampo(QStringLiteral("clpcod")).definirRotulo(QStringLiteral("Código")).definirFormatoExibicao(QStringLiteral("00000"));
    Q.definirCampo(QStringLiteral("clpdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(40).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("clpqtdedias"))
        .definirRotulo(QStringLiteral("Qtde. de Dias"))
        .definirFormatoExibicao(QStringLiteral("000"))
        .definirObrigatorio(true);
    for (const char *c : {"clp_impr_lp", "clpcom", "clpcomav"}) Q.definirCampo(QString::fromLatin1(c)).definirTamanho(1);
    Q.definirCampo(QStringLiteral("clp_impr_lp")).definirRotulo(QStringLiteral("Impr.Livro.Preço"));
    CampoFocoNovoRegistro = QStringLiteral("clpdes");
    // Each check binds the column's code as :0 and refuses the deletion when a row comes back, so
    // limit 1 is enough.
    RecusarExclusaoSe(QStringLiteral("select lpclpclpcod from lpclp where lpclpclpcod=:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Coluna está sendo utilizada em Livro de Preços!"));
    RecusarExclusaoSe(QStringLiteral("select ppclpcod from pp where ppclpcod=:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Coluna está sendo utilizada em Planos de Pagamento!"));
    RecusarExclusaoSe(QStringLiteral("select clippclpcod from clipp where clippclpcod=:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Coluna está sendo utilizada em Planos de Pagamento do Cliente!"));
}

bool TDMCLP::diasAlterados() const
{
    // Only an edit of an existing record counts; an insert answers false.
    if (Q.estado() != EstadoDataSet::Edicao) return false;
    const TCampo &dias = Q.campo(QStringLiteral("clpqtdedias"));
    return !ValoresIguais(dias.valor(), dias.valorAntigo());
}

void TDMCLP::QNewRecord(TDataSet &ds)
{
    // The base runs first so that the values below have the last word. The day count is left null,
    // not zero, so the required field must be filled in by the user.
    TDataModuleCadastro::QNewRecord(ds);
    ds.campo(QStringLiteral("clp_impr_lp")).definirValor(QStringLiteral("S"));
    ds.campo(QStringLiteral("clpcom")).definirValor(QStringLiteral("N"));
    ds.campo(QStringLiteral("clpcomav")).definirValor(QStringLiteral("N"));
    ds.campo(QStringLiteral("clpqtdedias")).definirValor(QVariant());
}

void TDMCLP::QBeforePost(TDataSet &ds)
{
    // The comparison needs the old value, so it is made before the record is posted. The code is
    // read after the base has run, to include whatever the base may assign.
    m_marcarRefazer = diasAlterados();
    TDataModuleCadastro::QBeforePost(ds);
    m_coluna = ds.campo(QStringLiteral("clpcod")).inteiro();
}

void TDMCLP::MarcarRefazerPrecos()
{
    // Relies on QBeforePost having run. The flag is cleared on use, so a second call does nothing
    // until another edit changes the days, for example from 30 to 28.
    if (!m_marcarRefazer) return;
    m_marcarRefazer = false;
    ExecutarComando(QStringLiteral("update conf set conf_precisa_refazer = 'S' where confempparcod in "
                                   "(select lpempparcod from lp join lpclp on lpclplpcod = lpcod where lpclpclpcod = :0)"),
                    m_coluna);
}
