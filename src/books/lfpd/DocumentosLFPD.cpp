/*
 * Turns one ordered SQL query into a stream of invoices, each carrying its items. The query
 * returns one row per item with the invoice columns repeated, and the reader keeps one row read
 * ahead and gathers consecutive rows of the same nfcod into one document. The grouping relies on
 * the query's order and the column enum on its select list, so these must change together. Sums
 * are taken afterwards from the items held by the document. A separate check lists the invoices
 * whose other expenses cannot be shared out, and the generation runs it before writing any block.
 */
#include "books/lfpd/DocumentosLFPD.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// Positions in the select list of SqlDocumentos, counted from 0. A column added or moved there
// needs the same change here, because a mismatch compiles and reads the wrong field.
enum ColunaDocLFPD {
    cNfcod, cTipoOp, cParceiro, cCnpjcpf, cSta, cSerie, cNumero, cEmissao, cCadastro, cOpnf, cPagamento, cVdesc, cTipoFrete,
    cVfrete, cVseguro, cVodesp, cVpro, cVicmsNota, cProcod, cVun, cQtde, cUn, cVt, cVdescItem, cCst, cCfop, cVbcicms, cAliqicms,
    cVicms, cVbcicmsst, cVicmsst, cAliqicmsst, cAliqipi, cVipi, cVfreteItem, cVseguroItem, cVisento, cItem, cCodigoTare,
    cPercRbc, cCompletoTare, cNat
};

// The left joins keep an item whose sales order, packaging, stock row or tax group is missing;
// cCompletoTare then tells whether the last three were found. nfvloutrasdesp and nfvlpro have no
// coalesce on purpose of use: proximo must still see their nulls. The nullif gives a null unit
// value instead of a division error when the packaging multiple is 0. ICMS on an incoming invoice
// counts as 0 when the item is marked 'N' for credit. Every sort key before nficfopcod belongs to
// the invoice, which keeps its rows together.
QString SqlDocumentos(TContextoLFPD &ctx, bool comCanceladas, QVariantList &v)
{
    const QList<int> livro = ctx.listaLivro();
    // the order of the documents: the text of company, party and number followed by the
    // series, the kind of operation and the number; the invoice and item keys keep it stable
    return QStringLiteral(
               "select nf.nfcod, case when opnf.opnfnat = 'E' then '0' else '1' end, nf.nfparcod::text, coalesce(par.parcnpjcpf, ''), "
               "coalesce(nf.nfsta, ''), coalesce(nf.nfserie, ''), coalesce(nf.nfnum::text, ''), nf.nfdtemi, nf.nfcadhorario, "
               "nf.nfopnfcod::text, case when coalesce(plpg.plpgpzmedio, 0) > 0 then 1 else 0 end, round(coalesce(nf.nfvldesc, 0), 2), "
               "coalesce(nf.nftipofrete, ''), coalesce(nf.nfvlfrete, 0), coalesce(nf.nfvlseguro, 0), nf.nfvloutrasdesp, nf.nfvlpro, "
               "coalesce(nf.nfvicms, 0), nfi.nfiprocod, round(nfi.nfivlunit / nullif(nfi.nfiuvemult, 0), 4), coalesce(nfi.nfiqtde, 0), "
               "coalesce(uve.uveun, ''), coalesce(nfi.nfivl, 0), coalesce(nfi.nfivldesc, 0), coalesce(nfi.nficstcod, ''), "
               "coalesce(nfi.nficfopcod, 0), coalesce(nfi.nfibcicms, 0), coalesce(nfi.nfialiqicms, 0), "
               "case when opnf.opnfnat = 'E' and nfi.nfiaprovcredicms = 'N' then 0 else coalesce(nfi.nfivlicms, 0) end, "
               "coalesce(nfi.nfibcicmsst, 0), coalesce(nfi.nfivlicmsst, 0), coalesce(nfi.nfialiqicmsst, 0), coalesce(nfi.nfialiqipi, 0), "
               "coalesce(nfi.nfivlipi, 0), coalesce(nfi.nfivlfrete, 0), coalesce(nfi.nfivlseguro, 0), "
               "coalesce(nfi.nfivlisento, 0) + coalesce(nfi.nfivloutros, 0), coalesce(nfi.nfiitem::text, ''), "
               "nfi.nfiprocod::text || coalesce(nfi.nfiuvecod::text, ''), coalesce(gt.gtpercrbcicms, 0), "
               "(uve.uvecod is not null and est.estprocod is not null and gt.gtcod is not null), opnf.opnfnat ")
           + TContextoLFPD::origem()
           + QStringLiteral("join par on par.parcod = nf.nfparcod "
                            "left join pv on pv.pvcod = nf.nfpvcod and pv.pvempparcod = nf.nfempparcod "
                            "left join plpg on plpg.plpgcod = pv.pvplpgcod "
                            "left join uve on uve.uveprocod = nfi.nfiprocod and uve.uvecod = nfi.nfiuvecod "
                            "left join est on est.estprocod = nfi.nfiprocod and est.estempparcod = nf.nfempparcod "
                            "left join gt on gt.gtcod = est.estgtcode ")
           + ctx.condicoes(v, &livro, comCanceladas ? ComCanceladas : SelecaoPadrao)
           + QStringLiteral("order by nf.nfempparcod::text || nf.nfparcod::text || coalesce(nf.nfnum::text, '') || "
                            "coalesce(nf.nfserie, ''), 2, nf.nfnum, nf.nfcod, nfi.nficfopcod, nfi.nficod");
}


Decimal DecimalDoc(const TCursorConsulta &c, int i) { return ValorDecimal(c.valor(i)); }
QString TextoDoc(const TCursorConsulta &c, int i) { return ValorTexto(c.valor(i)); }

} // namespace

// Items without vcont add nothing. The condition that fills vcont in proximo uses invoice values
// alone, so within one invoice either all items have it or none do.
Decimal TDocumentoLFPD::somaVcont() const
{
    Decimal s;
    for (const TItemLFPD &i : itens)
        if (i.vcont) s += *i.vcont;
    return s;
}

Decimal TDocumentoLFPD::soma(Decimal TItemLFPD::*campo) const
{
    Decimal s;
    for (const TItemLFPD &i : itens) s += (i.*campo).arredondado(2);
    return s;
}

// The SQL text and its bound values are produced by one call and travel together, so that both
// exist before the cursor member is constructed from them.
TLeitorDocumentosLFPD::TConsultaDocumentos TLeitorDocumentosLFPD::montar(TContextoLFPD &ctx, bool comCanceladas)
{
    TConsultaDocumentos c;
    c.sql = SqlDocumentos(ctx, comCanceladas, c.valores);
    c.banco = ctx.banco;
    return c;
}

TLeitorDocumentosLFPD::TLeitorDocumentosLFPD(TContextoLFPD &ctx, bool comCanceladas) : TLeitorDocumentosLFPD(montar(ctx, comCanceladas)) {}

TLeitorDocumentosLFPD::TLeitorDocumentosLFPD(const TConsultaDocumentos &c) : m_cursor(c.sql, QVariant(c.valores), 1000, c.banco)
{
    m_cursor.abrir();
    // The first row is fetched here, so proximo starts with a row already waiting; an empty
    // selection sets m_fim at once.
    m_pendente = m_cursor.proximo();
    m_fim = !m_pendente;
}

// Starts from the waiting row and consumes rows until nfcod changes. The row that ends the loop
// belongs to the next invoice and stays current in the cursor for the next call.
bool TLeitorDocumentosLFPD::proximo(TDocumentoLFPD &doc)
{
    if (m_fim) return false;
    // A reference, not a copy: after each m_cursor.proximo() the same c shows the new row.
    const TCursorConsulta &c = m_cursor;
    // Clears the caller's object, which may be reused between calls; otherwise the previous
    // invoice's items would remain in the list.
    doc = TDocumentoLFPD();
    doc.nfcod = ValorInteiro(c.valor(cNfcod));
    doc.tipoOp = TextoDoc(c, cTipoOp);
    doc.entrada = TextoDoc(c, cNat) == QLatin1String("E");
    doc.parceiro = TextoDoc(c, cParceiro);
    doc.cnpjcpf = TextoDoc(c, cCnpjcpf);
    doc.sta = TextoDoc(c, cSta);
    doc.serie = TextoDoc(c, cSerie);
    doc.numero = TextoDoc(c, cNumero);
    doc.emissao = c.valor(cEmissao).toDate();
    doc.entradaSaida = c.valor(cCadastro).toDateTime();
    doc.opnf = TextoDoc(c, cOpnf);
    doc.pagamento = ValorInteiro(c.valor(cPagamento));
    doc.vdesc = DecimalDoc(c, cVdesc);
    doc.freteCIF = TextoDoc(c, cTipoFrete) == QLatin1String("C");
    doc.vfrete = DecimalDoc(c, cVfrete);
    doc.vseguro = DecimalDoc(c, cVseguro);
    doc.vodesp = DecimalDoc(c, cVodesp);
    doc.vicmsNota = DecimalDoc(c, cVicmsNota);
    // Nulls are tested on the raw columns, before conversion. When both values exist and vpro is
    // not 0, an item with vt 200, discount 10, ST ICMS 5, IPI 20, freight 4 and insurance 1, on an
    // invoice with vodesp 30 and vpro 600, takes a share of 200 * 30 / 600 = 10 and gets vcont
    // 230.00.
    const bool semRateio = c.valor(cVodesp).isNull() || c.valor(cVpro).isNull();
    const Decimal vpro = DecimalDoc(c, cVpro);
    // m_pendente is tested first so that no column is read once the rows have run out.
    while (m_pendente && ValorInteiro(c.valor(cNfcod)) == doc.nfcod) {
        TItemLFPD i;
        i.procod = ValorInteiro(c.valor(cProcod));
        i.codigoItemTare = TextoDoc(c, cCodigoTare);
        i.vun = DecimalDoc(c, cVun);
        i.qtde = DecimalDoc(c, cQtde);
        i.un = TextoDoc(c, cUn);
        i.vt = DecimalDoc(c, cVt);
        i.vdesc = DecimalDoc(c, cVdescItem);
        i.cst = TextoDoc(c, cCst);
        i.cfop = ValorInteiro(c.valor(cCfop));
        i.vbcicms = DecimalDoc(c, cVbcicms);
        i.aliqicms = DecimalDoc(c, cAliqicms);
        i.vicms = DecimalDoc(c, cVicms);
        i.vbcicmsst = DecimalDoc(c, cVbcicmsst);
        i.vicmsst = DecimalDoc(c, cVicmsst);
        i.aliqicmsst = DecimalDoc(c, cAliqicmsst);
        i.aliqipi = DecimalDoc(c, cAliqipi);
        i.vipi = DecimalDoc(c, cVipi);
        i.visento = DecimalDoc(c, cVisento);
        i.itemTare = TextoDoc(c, cItem);
        i.percRbcIcms = DecimalDoc(c, cPercRbc);
        i.completoTare = c.valor(cCompletoTare).toBool();
        // the item's share of the invoice's other expenses in proportion to its value
        if (!semRateio && !vpro.ehZero())
            i.vcont = (i.vt - i.vdesc + i.vicmsst + i.vipi + i.vt * doc.vodesp / vpro + DecimalDoc(c, cVfreteItem) + DecimalDoc(c, cVseguroItem))
                          .arredondado(2);
        doc.itens << i;
        m_pendente = m_cursor.proximo();
    }
    // The cursor is closed as soon as its last row is used, yet the invoice just filled is still
    // returned; the following call gives false.
    if (!m_pendente) {
        m_fim = true;
        m_cursor.fechar();
    }
    return true;
}

// Cancelled invoices are included, as in the widest document selection. Those with null other
// expenses are left out because proximo does not apportion them. The join with the items repeats
// an invoice per item, hence the distinct, and nfcod is selected because a distinct query can only
// be ordered by selected expressions.
QStringList NotasSemValorProdutosLFPD(TContextoLFPD &ctx)
{
    QVariantList v;
    const QList<int> livro = ctx.listaLivro();
    // condicoes fills v while the first argument is being built; abrir takes v by reference, so it
    // sees the values whatever the order of evaluation.
    auto q = ctx.abrir(QStringLiteral("select distinct nf.nfnum, coalesce(nf.nfserie, ''), nf.nfcod") + TContextoLFPD::origem()
                           + ctx.condicoes(v, &livro, ComCanceladas)
                           + QStringLiteral("and nf.nfvlpro = 0 and nf.nfvloutrasdesp is not null order by nf.nfnum, 2, nf.nfcod limit 10"),
                       v);
    QStringList r;
    for (q->primeiro(); !q->eof(); q->proximo())
        r << QStringLiteral("%1/%2").arg(ValorTexto(q->valor(0)), ValorTexto(q->valor(1)));
    return r;
}
