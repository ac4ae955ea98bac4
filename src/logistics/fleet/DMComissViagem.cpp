/*
 * Edits the commissions of one region, a row per fleet category, keeping changes in the dataset
 * until they are saved. AbrirRegiao comes first, since the region it stores both selects the rows
 * and is stamped on new ones. New rows carry code 0 until Salvar, which posts the row being
 * edited, numbers the new ones and applies the changes inside one transaction.
 */
#include "logistics/fleet/DMComissViagem.h"

#include "framework/core/Excecao.h"
#include "framework/crud/Validar.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

namespace {
// Feeds both the select and the table update, so a column added here is read and written.
// categfrotades stays out because it belongs to categoriafrota.
const QStringList kColunasComissViagem = {
    QStringLiteral("comissviagcod"),          QStringLiteral("comissviagcadusuparcod"), QStringLiteral("comissviagcadhorario"),
    QStringLiteral("comissviagaltusuparcod"), QStringLiteral("comissviagalthorario"),   QStringLiteral("comissviagcomissregcod"),
    QStringLiteral("comissviagcategfrotacod"), QStringLiteral("comissviagvlpton"),      QStringLiteral("comissviagvlptab")};
} // namespace

TDMComissViagem::TDMComissViagem(QObject *dono)
    : TDataModuleBase(dono,
                      QStringLiteral("select ") + kColunasComissViagem.join(QStringLiteral(", ")) +
                          QStringLiteral(", categfrotades from comissaoviagem join categoriafrota on categfrotacod = comissviagcategfrotacod "
                                         "where comissviagcomissregcod = :0 order by categfrotades"),
                      AtualizacaoTabela(QStringLiteral("comissaoviagem"), {QStringLiteral("comissviagcod")}, kColunasComissViagem))
{
    CampoChave = QStringLiteral("comissviagcod");
    CampoDescricao = QStringLiteral("categfrotades");
    NomeSequencia = QStringLiteral("comissaoviagem_comissviagcod_seq");
    Q.nome = QStringLiteral("QComissViag");
    Q.definirCampo(QStringLiteral("comissviagcomissregcod")).definirRotulo(QStringLiteral("Região")).definirVisivel(false);
    Q.definirCampo(QStringLiteral("comissviagcategfrotacod")).definirRotulo(QStringLiteral("Categoria"));
    Q.definirCampo(QStringLiteral("categfrotades")).definirRotulo(QStringLiteral("Descrição"));
    Q.definirCampo(QStringLiteral("comissviagvlptab")).definirRotulo(QStringLiteral("Vl. Fixo")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    Q.definirCampo(QStringLiteral("comissviagvlpton")).definirRotulo(QStringLiteral("Valor")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    for (const char *oculto : {"comissviagcod", "comissviagcadusuparcod", "comissviagcadhorario", "comissviagaltusuparcod", "comissviagalthorario"})
        Q.definirCampo(QString::fromLatin1(oculto)).definirVisivel(false);
}

void TDMComissViagem::AbrirRegiao(int regiao)
{
    // Kept for QNewRecord, which has no other source for the region.
    m_regiao = regiao;
    AbrirComParametros(regiao);
}

void TDMComissViagem::QNewRecord(TDataSet &ds)
{
    // Zero marks the row as not yet numbered; numerarNovas looks for it.
    ds.campo(QStringLiteral("comissviagcod")).definirValor(0);
    ds.campo(QStringLiteral("comissviagcomissregcod")).definirValor(m_regiao);
}

// Runs before a row is posted and stops at the first failing check. Of the two amounts only
// comissviagvlpton must be above zero; comissviagvlptab is not checked.
void TDMComissViagem::QBeforePost(TDataSet &ds)
{
    Validar::CampoPreenchido(ds.campo(QStringLiteral("comissviagcomissregcod")),
                             QStringLiteral("É obrigatório o preenchimento do campo \"Região\""));
    Validar::CampoPreenchido(ds.campo(QStringLiteral("comissviagcategfrotacod")),
                             QStringLiteral("É obrigatório o preenchimento do campo \"Categoria\""));
    Validar::MaiorQueZero(ds.campo(QStringLiteral("comissviagvlpton")), QStringLiteral("O Valor da Comissão deve ser maior que zero"));
}

void TDMComissViagem::numerarNovas()
{
    // The loop moves the cursor through the rows, so the current position is kept and restored at
    // the end.
    const qint64 atual = Q.marcador();
    for (Q.primeiro(); !Q.eof(); Q.proximo()) {
        const TCampo &codigo = Q.campo(QStringLiteral("comissviagcod"));
        // Rows that already have a code are passed over, so saving again does not renumber them.
        if (!codigo.nulo() && codigo.inteiro() != 0) continue;
        Q.editar();
        // A sequence number is not given back on rollback, so a failed save can leave gaps in the
        // codes.
        Q.campo(QStringLiteral("comissviagcod"))
            .definirValor(ValorInteiro(SelecionarValor(QStringLiteral("select nextval('comissaoviagem_comissviagcod_seq')"))));
        Q.gravar();
    }
    Q.irParaMarcador(atual);
}

void TDMComissViagem::Salvar(const QString &descricaoRegiao)
{
    // A row still in edit has to be posted first, so that it is validated and counted below.
    if (Q.editando()) Q.gravar();
    if (QuantidadeLinhas() == 0) throw Excecao(QStringLiteral("Informe ao menos uma Categoria de Frota para a Região: ") + descricaoRegiao);
    TControleTransacao::Executar(this, [this] {
        // Numbering precedes the apply because comissviagcod is the key the rows are written with.
        numerarNovas();
        if (Q.atualizacoesPendentes()) AplicarAtualizacoesTransacao(&Ds);
    });
}

void TDMComissViagem::Descartar()
{
    // With the dataset closed there are no pending changes to cancel.
    if (!Q.ativo()) return;
    Q.cancelarAtualizacoes();
}
