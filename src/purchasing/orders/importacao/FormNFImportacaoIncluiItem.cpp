/*
 * Ties the item-inclusion dialog to the purchase invoice held in the data module. The base form
 * gets supplier, company and declaration once, at construction; the overrides here answer from the
 * invoice's items and from earlier entries in the database. They only fill edits, and write
 * neither to the item list nor to the database.
 */
#include "purchasing/orders/importacao/FormNFImportacaoIncluiItem.h"

#include "purchasing/orders/importacao/CamposTelaNFImportacao.h"

#include "framework/db/ConsultasSQL.h"

#include <QComboBox>
#include <QLineEdit>

TFormNFImportacaoIncluiItem::TFormNFImportacaoIncluiItem(const TDMImportacao &dm, const TDeclaracao &declaracao, QWidget *pai)
    : TFormPropImportacaoIncluiItem(IntImp(dm.NF, QStringLiteral("nfparcod")), dm.empresa(), declaracao, pai), m_dm(dm)
{
    setObjectName(QStringLiteral("FormNFImportacaoIncluiItem"));
    setWindowFlag(Qt::Window);
}

int TFormNFImportacaoIncluiItem::posicaoItemExistente(int produto) const { return m_dm.PosicaoItemProduto(produto); }

void TFormNFImportacaoIncluiItem::carregarItemExistente(int posicao)
{
    // posicao must be a valid index into Itens, since at() does no recovery from a bad one.
    const TLinhaImp &i = m_dm.Itens.at(posicao);
    EditCST->setText(TxtImp(i, QStringLiteral("nficstcod")).trimmed());
    const int cfop = IntImp(i, QStringLiteral("nficfopcod"));
    // A CFOP of zero or less shows as blank, not as "0".
    EditCFOP->setText(cfop > 0 ? QString::number(cfop) : QString());
    EditCSTIPI->setText(TxtImp(i, QStringLiteral("nficstipicod")).trimmed());
    EditCSTPisCofins->setText(TxtImp(i, QStringLiteral("nficstpiscofinscod")).trimmed());
    EditCodExport->setText(TxtImp(i, QStringLiteral("nfiimpcodexportador")));
    // A state missing from the list gives indexOf -1, which leaves the combo with nothing
    // selected.
    ComboUF->setCurrentIndex(int(UFsDesembaraco().indexOf(TxtImp(i, QStringLiteral("nfiimpufdesembaraco")).trimmed())));
    EditLocal->setText(TxtImp(i, QStringLiteral("nfiimplocaldesembaraco")));
    EditData->setText(textoDataFNI(i.value(QStringLiteral("nfiimpdtdesembaraco"))));
}

void TFormNFImportacaoIncluiItem::sugerirTributacao(int produto, int embalagem)
{
    // the newest live entry of the same operation kind, product, packaging and supplier
    const QVariantList r = SelecionarValor(QStringLiteral("select nficfopcod, nficstcod from nfi join nf on nfcod = nfinfcod join opnf on opnfcod = nfopnfcod "
                                                          "where nfsta <> 'EX' and opnfnat = 'E' and opnfcv = 'S' and opnfsta = :0 and opnftopnfcod = :1 "
                                                          "and nfiprocod = :2 and nfiuvecod = :3 and nfparcod = :4 and nfempparcod = :5 "
                                                          "order by nfdtemi desc limit 1"),
                                           {m_dm.OperacaoAtual.status, m_dm.OperacaoAtual.tipoOperacao, produto, embalagem, fornecedor(), empresa()})
                               .toList();
    // With no earlier entry, r.value() yields an invalid variant and both edits keep their text.
    // Each column is tested alone: 3102 with a blank CST replaces the CFOP and leaves EditCST as
    // it was.
    if (ValorInteiro(r.value(0)) > 0) EditCFOP->setText(QString::number(ValorInteiro(r.value(0))));
    if (!ValorTexto(r.value(1)).trimmed().isEmpty()) EditCST->setText(ValorTexto(r.value(1)).trimmed());
}
