// Block 0: the company's identification, the accountant, the supplier of the system and the
// tables of participants, items, natures of operation and complementary information.
#include "books/lfpd/ContextoLFPD.h"

#include "books/lfpd/ListasCFOPLFPD.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/text/Acentos.h"
#include "framework/text/TratamentoTexto.h"

namespace {

// The same key goes to gravar and to encerrarBloco, so records and closing refer to one block.
const QString Bloco0 = QStringLiteral("0");

QString TextoB0(const TConsulta &q, int c) { return ValorTexto(q.valor(c)); }

// One read of the company's row feeds both 0000 and 0005; 0001 between them is constant. The memo
// calls hand their text to p.progresso when it is set, and the records themselves go through
// gravar.
void Registros0000a0005(TContextoLFPD &ctx)
{
    // The left join keeps a company with no municipality: its state and IBGE code come back as
    // empty text through coalesce.
    auto q = ctx.abrir(QStringLiteral("select coalesce(par.pardes, ''), coalesce(par.parcnpjcpf, ''), coalesce(par.parierg, ''), "
                                      "coalesce(mun.munufsigla, ''), coalesce(mun.muncodibge::text, ''), coalesce(par.parfan, ''), "
                                      "coalesce(par.parcep, ''), coalesce(par.parrua, ''), coalesce(par.parbai, ''), "
                                      "coalesce(par.parfone, ''), coalesce(par.parfax, ''), coalesce(par.paremail, '') "
                                      "from par left join mun on mun.muncod = par.parmuncod where par.parcod = :0"),
                       {ctx.p.empresa});
    // a company without its row still gets the records, with the fields read from it empty
    const bool ha = !q->vazia();
    // The index is the column's position in the select, counted from 0: c(3) is the state, c(4)
    // the IBGE code, c(11) the e-mail. A column added in the middle shifts every later index in
    // both records.
    auto c = [&](int i) { return ha ? TextoB0(*q, i) : QString(); };
    // Index 0 gives "00" and 1 gives "01"; any other index means no choice was made and leaves the
    // field empty.
    const QString finalidade = ctx.p.finalidade == 0 ? QStringLiteral("00") : ctx.p.finalidade == 1 ? QStringLiteral("01") : QString();
    // The TARE book writes this value as read; the normal book passes it through RemoverAcentos
    // first.
    const QString ie = ctx.p.tare ? c(2) : RemoverAcentos(c(2), false, false);
    ctx.memo(QStringLiteral("REGISTRO 0000: ABERTURA DO ARQUIVO DIGITAL E IDENTIFICACAO DO CONTRIBUINTE"));
    ctx.gravar(Bloco0, {QStringLiteral("0000"), QStringLiteral("LFPD"), QStringLiteral("002"), QString(), finalidade, DataLFPD(ctx.p.inicio),
                    DataLFPD(ctx.p.fim), QStringLiteral("0"), QStringLiteral("0"), c(0), c(1), QString(), QString(), c(3), ie, c(4),
                    QString(), QStringLiteral("0")});
    ctx.memo(QStringLiteral("REGISTRO 0001: ABERTURA DO BLOCO 0"));
    ctx.gravar(Bloco0, {QStringLiteral("0001"), QStringLiteral("0")});
    ctx.memo(QStringLiteral("REGISTRO 0005: DADOS COMPLEMENTARES DO CONTRIBUINTE"));
    ctx.gravar(Bloco0, {QStringLiteral("0005"), c(5), ApenasNumeros(c(6)), c(7), QString(), QString(), c(8), QString(), QString(), c(9),
                    c(10), c(11)});
}

// The three records stand apart: 0020 is constant, 0100 comes from the company's emp row and 0125
// from the supplier data in the parameters, without a query.
void Registros0020a0125(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO 0020: BENEFICIO FISCAL"));
    ctx.gravar(Bloco0, {QStringLiteral("0020"), QStringLiteral("DF001"), QString()});
    ctx.memo(QStringLiteral("REGISTRO 0100: DADOS DO CONTABILISTA"));
    auto q = ctx.abrir(QStringLiteral("select coalesce(emp_cont_nome, ''), coalesce(emp_cont_cnpj, ''), coalesce(emp_cont_cpf, ''), "
                                      "coalesce(emp_cont_crc, ''), coalesce(emp_cont_uf, ''), coalesce(emp_cont_cep, ''), "
                                      "coalesce(emp_cont_rua, ''), coalesce(emp_cont_bairro, ''), coalesce(emp_cont_fone, ''), "
                                      "coalesce(emp_cont_fax, ''), coalesce(emp_cont_email, '') from emp where empparcod = :0"),
                       {ctx.p.empresa});
    // Without an emp row 0100 is still written, with all its fields empty after the code.
    const bool ha = !q->vazia();
    auto c = [&](int i) { return ha ? TextoB0(*q, i) : QString(); };
    ctx.gravar(Bloco0, {QStringLiteral("0100"), c(0), c(1), c(2), c(3), c(4), c(5), c(6), QString(), QString(), c(7), QString(), QString(),
                    c(8), c(9), c(10)});
    ctx.memo(QStringLiteral("REGISTRO 0125: DADOS DO TECNICO/EMPRESA"));
    const TDadosFornecedorSistema &f = ctx.p.fornecedor;
    ctx.gravar(Bloco0, {QStringLiteral("0125"), f.nome, f.cnpj, f.cpfTecnico, f.telefone, QString(), f.email});
}

// Writes a 0150 and its 0175 for each party found in the selected invoices. The address record
// carries no party code, so it must directly follow the 0150 it belongs to.
void Participantes0150(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO 0150: TABELA DE CADASTRO DO PARTICIPANTE"));
    ctx.memo(QStringLiteral("REGISTRO 0175: ENDERECO POR PARTICIPANTE"));
    // condicoes fills this list while it builds the where text, so it has to run before the list
    // is handed to abrir; the placeholders bind in that order.
    QVariantList v;
    const QList<int> livro = ctx.listaLivro();
    // the normal book takes the parties of every item; the TARE book only those under its list
    const QString cond = ctx.condicoes(v, ctx.p.tare ? &livro : nullptr);
    // The source joins invoices to their items, so a party comes up once per item; grouping by all
    // eleven columns brings that down to one row. The left join keeps a party without a
    // municipality.
    auto q = ctx.abrir(QStringLiteral("select par.parcod, coalesce(par.pardes, ''), coalesce(par.parcnpjcpf, ''), "
                                      "coalesce(mun.munufsigla, ''), coalesce(par.parierg, ''), coalesce(mun.muncodibge::text, ''), "
                                      "coalesce(par.parcep, ''), coalesce(par.parrua, ''), coalesce(par.parbai, ''), "
                                      "coalesce(par.parfone, ''), coalesce(par.parfax, '') ")
                           + TContextoLFPD::origem()
                           + QStringLiteral("join par on par.parcod = nf.nfparcod left join mun on mun.muncod = par.parmuncod ") + cond
                           + QStringLiteral("group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 order by par.parcod"),
                       v);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        // The length decides the field: 14 characters go to the first document field, 11 to the
        // second, and any other length leaves both empty. Punctuation in the stored text counts
        // towards the length.
        const QString doc = TextoB0(*q, 2);
        ctx.gravar(Bloco0, {QStringLiteral("0150"), TextoB0(*q, 0), TextoB0(*q, 1), QStringLiteral("01058"), doc.size() == 14 ? doc : QString(),
                        doc.size() == 11 ? doc : QString(), QString(), QString(), TextoB0(*q, 3), TextoB0(*q, 4), QString(), TextoB0(*q, 5), QString(),
                        QString()});
        // Reduced to digits first, so a CEP of blanks or punctuation alone also counts as empty
        // and is passed on as "0".
        const QString cep = ApenasNumeros(TextoB0(*q, 6));
        ctx.gravar(Bloco0, {QStringLiteral("0175"), CodigoTextoLFPD(cep.isEmpty() ? QStringLiteral("0") : cep, 8), TextoB0(*q, 7), QString(),
                        QString(), TextoB0(*q, 8), CodigoLFPD(0, 8), QString(), TextoB0(*q, 9), TextoB0(*q, 10)});
    }
}

// Writes the item table in one of two ways. Both use the CFOP list of the book, and in both the
// code must be formed exactly as EscreverC300 forms it, or the items there would refer to no 0200
// row.
void Itens0200(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO 0200: TABELA DE IDENTIFICACAO DO ITEM"));
    QVariantList v;
    const QList<int> livro = ctx.listaLivro();
    if (ctx.p.tare) {
        // the item is the product and its packaging's subsegment; the code composed as text,
        // so no product and subsegment overflow a number, and C300 references the same one
        const QString cond = ctx.condicoes(v, &livro);
        // Product 12 with subsegment 7 gives the code "127". The inner select is needed because
        // PostgreSQL does not accept an output name inside an order by expression; padding with
        // zeros to 30 makes the text sort as a number, "99" before "127". The joins are inner, so
        // an item lacking its segment, brand, subsegment or est row is left out.
        auto q = ctx.abrir(QStringLiteral("select codigo, descricao, genero from (select nfi.nfiprocod::text || sseg.ssegcod::text as codigo, "
                                          "left(coalesce(seg.segdes, '') || ' ' || coalesce(marcas.marcasdes, '') || ' ' || "
                                          "coalesce(sseg.ssegdes, ''), 50) as descricao, coalesce(est.estgenero::text, '') as genero ")
                               + TContextoLFPD::origem()
                               + QStringLiteral("join pro on pro.procod = nfi.nfiprocod join seg on seg.segcod = pro.prosegcod "
                                                "join marcas on marcas.marcascod = pro.promarcascod "
                                                "join sseg on sseg.ssegcod = nfi.nfiuvecod "
                                                "join est on est.estprocod = pro.procod and est.estempparcod = nfi.nfinfempparcod ")
                               + cond + QStringLiteral("group by 1, 2, 3) x order by lpad(codigo, 30, '0'), descricao"),
                           v);
        for (q->primeiro(); !q->eof(); q->proximo())
            ctx.gravar(Bloco0, {QStringLiteral("0200"), CodigoTextoLFPD(TextoB0(*q, 0), 10), TextoB0(*q, 1), TextoB0(*q, 2), QString()});
        return;
    }
    // Here the kind is tested on the operation (opnfesp) and not on the invoice (nfespecie),
    // unlike the TARE branch above, which keeps the default test.
    const QString cond = ctx.condicoes(v, &livro, EspecieDaOperacao);
    // The text from condicoes opens the where clause and ends in a space, so further tests can
    // follow it with "and". A product without a uve row of type P, or without an est row for the
    // invoice's company, gets no 0200.
    auto q = ctx.abrir(QStringLiteral("select pro.procod, coalesce(pro.prodes, ''), coalesce(est.estgenero::text, '') ")
                           + TContextoLFPD::origem()
                           + QStringLiteral("join pro on pro.procod = nfi.nfiprocod join marcas on marcas.marcascod = pro.promarcascod "
                                            "join est on est.estprocod = pro.procod and est.estempparcod = nf.nfempparcod ")
                           + cond
                           + QStringLiteral("and exists (select 1 from uve where uve.uveprocod = nfi.nfiprocod and uve.uvetipo = 'P') "
                                            "group by 1, 2, 3 order by pro.procod"),
                       v);
    for (q->primeiro(); !q->eof(); q->proximo())
        ctx.gravar(Bloco0, {QStringLiteral("0200"), CodigoLFPD(ValorInteiro(q->valor(0)), 10), TextoB0(*q, 1), TextoB0(*q, 2), QString()});
}

// Lists each operation used by an invoice with at least one item under the book's CFOP list; C020
// carries the operation in its opnf field.
void Naturezas0400(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO 0400: TABELA DE NATUREZA DA OPERACAO"));
    QVariantList v;
    const QList<int> livro = ctx.listaLivro();
    const QString cond = ctx.condicoes(v, &livro);
    // No column of cfop is selected, but the inner join still matters: an item whose CFOP has no
    // row there does not bring its operation into the table.
    auto q = ctx.abrir(QStringLiteral("select opnf.opnfcod, coalesce(opnf.opnfdes, '') ") + TContextoLFPD::origem()
                           + QStringLiteral("join cfop on cfop.cfopcod = nfi.nficfopcod ") + cond
                           + QStringLiteral("group by 1, 2 order by opnf.opnfcod"),
                       v);
    for (q->primeiro(); !q->eof(); q->proximo()) ctx.gravar(Bloco0, {QStringLiteral("0400"), TextoB0(*q, 0), TextoB0(*q, 1)});
}

} // namespace


namespace {

// Takes its rows from AjustesLFPD, which also feeds E340, though called there with true.
// Adjustments of zero or less are skipped.
void InformacoesComplementares0450(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO 0450: TABELA DE INFORMAÇÃO COMPLEMENTAR/OBSERVAÇÃO"));
    // With its last argument true, leftJustified also cuts: a text of 60 characters gains 40
    // spaces and one of 120 loses its last 20, so the field is 100 wide in both cases.
    for (const TAjusteLFPD &a : AjustesLFPD(ctx, false))
        if (a.valor > Decimal(0)) ctx.gravar(Bloco0, {QStringLiteral("0450"), a.codigo, a.descricao.leftJustified(100, u' ', true)});
}

} // namespace

// The calls follow the order of the record numbers, and the block is closed after its last record.
// Each step runs its own queries and shares nothing with the others but the context.
void EscreverBloco0(TContextoLFPD &ctx)
{
    Registros0000a0005(ctx);
    Registros0020a0125(ctx);
    Participantes0150(ctx);
    Itens0200(ctx);
    Naturezas0400(ctx);
    InformacoesComplementares0450(ctx);
    ctx.memo(QStringLiteral("REGISTRO 0990: ENCERRAMENTO DO BLOCO 0"));
    ctx.esc.encerrarBloco(Bloco0);
}
