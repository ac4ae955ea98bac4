/*
 * Reads a customer's past invoices in two steps: the list for a period, then the items of one
 * invoice by its fat_nf_cod. The list's SQL is built apart from its execution, as text plus a
 * value list that grow together, so that optional filters can be added without typed values
 * entering the text. Both reads copy the cursor into plain lists, and an empty result gives an
 * empty list.
 */
#include "production/baskets/HistoricoComprasCliente.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "production/baskets/VendasAcumuladas.h"

TFiltroSQL SQLHistoricoCompras(const TFiltroHistoricoCompras &f)
{
    // Both dates are required because the period is the one filter always present; the exception
    // comes before any SQL is built or run.
    if (!f.de.isValid() || !f.ate.isValid()) throw Excecao(QStringLiteral("Informe o período."));
    const int empresa = EmpresaFiltroVendas(f.empresa);
    TFiltroSQL r;
    QVariantList &v = r.valores;
    QString &s = r.sql;
    // the value of a return is the value returned (the view keeps fat_vl at 0 for it)
    s = QStringLiteral("select fat_par_cod, fat_par_des, fat_nf_dtemi, fat_emp_cod, "
                       "fat_nf_num, fat_nf_serie, sum(coalesce(fat_vl,0) + coalesce(fat_vl_dc,0)) as fat_vl, fat_nf_sta, "
                       "fat_opnf_cod, fat_opnf_des, fat_opnf_tipo, fat_nf_cod "
                       "from sd.vw_fat "
                       "where (fat_nf_dtemi between cast(");
    // one value a statement: the marks must follow the order of the values
    s += ParametroSQL(v, f.de);
    s += QStringLiteral(" as date) and cast(");
    s += ParametroSQL(v, f.ate);
    s += QStringLiteral(" as date))");
    // A company of 0 or less adds neither text nor value, so the numbering of the marks that
    // follow stays in step with the list.
    if (empresa > 0) s += QStringLiteral(" and fat_emp_cod = ") + ParametroSQL(v, empresa);
    if (f.cliente > 0) s += QStringLiteral(" and fat_par_cod = ") + ParametroSQL(v, f.cliente);
    // View rows that share all these columns fold into one line whose fat_vl is their sum: rows of
    // 30 and 20 of one invoice show 50. A column added to the select without an aggregate must be
    // added here too.
    s += QStringLiteral(" group by fat_par_cod, fat_par_des, fat_nf_dtemi, fat_emp_cod, "
                        "fat_nf_num, fat_nf_serie, fat_nf_sta, "
                        "fat_opnf_cod, fat_opnf_des, fat_opnf_tipo, fat_nf_cod "
                        "order by fat_nf_dtemi desc, fat_nf_num desc, fat_nf_cod desc");
    return r;
}

// The names read here must match the column names or aliases of SQLHistoricoCompras, so the two
// change together.
QList<TNotaHistoricoCompras> ConsultarHistoricoCompras(const TFiltroHistoricoCompras &f)
{
    const TFiltroSQL sql = SQLHistoricoCompras(f);
    auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
    QList<TNotaHistoricoCompras> notas;
    for (; !q->eof(); q->proximo()) {
        TNotaHistoricoCompras n;
        n.fat_nf_cod = q->inteiro(QStringLiteral("fat_nf_cod"));
        n.fat_par_cod = q->inteiro(QStringLiteral("fat_par_cod"));
        n.fat_par_des = q->texto(QStringLiteral("fat_par_des"));
        n.fat_nf_dtemi = q->data(QStringLiteral("fat_nf_dtemi"));
        n.fat_emp_cod = q->inteiro(QStringLiteral("fat_emp_cod"));
        n.fat_nf_num = q->inteiro(QStringLiteral("fat_nf_num"));
        n.fat_nf_serie = q->texto(QStringLiteral("fat_nf_serie")).trimmed();
        n.fat_vl = q->decimal(QStringLiteral("fat_vl"));
        n.fat_nf_sta = q->texto(QStringLiteral("fat_nf_sta")).trimmed();
        n.fat_opnf_cod = q->inteiro(QStringLiteral("fat_opnf_cod"));
        n.fat_opnf_des = q->texto(QStringLiteral("fat_opnf_des"));
        n.fat_opnf_tipo = q->texto(QStringLiteral("fat_opnf_tipo")).trimmed();
        notas << n;
    }
    return notas;
}

QList<TItemHistoricoCompras> ItensNotaHistoricoCompras(int nfcod)
{
    // nullif turns a quantity 0 into null, so the division gives null instead of an error: value
    // 10 over quantity 4 gives 2.5, over quantity 0 gives no unit price.
    auto q = AbrirConsulta(QStringLiteral("select procod, prodes, nfiuveun as nfipuveun, nfiqtde, "
                                          "(nfivl/nullif(nfiqtde,0)) as v_un, nfivl as nfivt "
                                          "from nfi join pro on nfiprocod = procod "
                                          "where nfinfcod = :0 order by nfiseq, nfiprocod"),
                           nfcod);
    QList<TItemHistoricoCompras> itens;
    for (; !q->eof(); q->proximo()) {
        TItemHistoricoCompras i;
        i.procod = q->inteiro(QStringLiteral("procod"));
        i.prodes = q->texto(QStringLiteral("prodes"));
        i.nfipuveun = q->texto(QStringLiteral("nfipuveun"));
        i.nfiqtde = q->decimal(QStringLiteral("nfiqtde"));
        // The null is kept as a flag because v_un falls back to 0, which alone could not be told
        // from a real price of 0.
        i.temValorUnitario = !q->nulo(QStringLiteral("v_un"));
        i.v_un = i.temValorUnitario ? q->decimal(QStringLiteral("v_un")) : Decimal(0);
        i.nfivt = q->decimal(QStringLiteral("nfivt"));
        itens << i;
    }
    return itens;
}
