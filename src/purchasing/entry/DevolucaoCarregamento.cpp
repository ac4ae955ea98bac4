/*
 * Turns a supplier's loading map in XML into return invoices to that supplier. LerMapaCarregamento
 * parses the map, ImportarMapaCarregamento swaps supplier codes for own products, and Calcular
 * spreads each quantity over the entry invoices that still have something to return, working out
 * the taxes. Gravar then writes one return per entry invoice, all inside one Executar call, with
 * stock movements and an nfe row. The tax values Calcular leaves in a row belong to the whole
 * entry item; Gravar reduces them to the returned part. Calcular also writes balances into the
 * caller's items, which Sobras reads, so it must run first.
 */
#include "purchasing/entry/DevolucaoCarregamento.h"

#include "framework/business/ExpressoesEstoque.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"
#include "framework/text/LeituraExterna.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/invoicing/DevolucaoFornecedor.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>

namespace {

QVariant dcDec(const Decimal &d) { return QVariant::fromValue(d); }

QString colunaMapa(const QString &t, int largura) { return AlinharTexto(t, largura, QStringLiteral("e"), false); }

QString linhaMapa(const QStringList &colunas) { return colunas.join(QLatin1Char('|')); }

// The product of a supplier's code: the chosen supplier's own mapping first.
struct TProdutoFornecedor {
    // Stays 0 when the code has no match; the import tests this to tell an unregistered product.
    int produto = 0;
    QString descricao, referencia, codigoFornecedor;
};

// Another supplier's mapping of the same code is accepted when the chosen supplier has none, and
// among equals the lowest procod wins. A product without a packaging of type 'P' is not found at
// all, and a blank code returns before any query.
TProdutoFornecedor produtoDoCodigo(const QString &codigo, int fornecedor, int empresa)
{
    TProdutoFornecedor r;
    if (codigo.trimmed().isEmpty()) return r;
    auto c = AbrirConsulta(QStringLiteral("select procod, coalesce(prodes, '') as prodes, coalesce(proref, '') as proref, fpecodproforn from pro "
                                          "join fpe on fpeprocod = procod and fpeempparcod = :0 "
                                          "where trim(fpecodproforn) = :1 and exists (select 1 from uve where uveprocod = procod and uvetipo = 'P') "
                                          "order by (fpeforparcod = :2) desc, procod limit 1"),
                           {empresa, codigo.trimmed(), fornecedor});
    if (c->vazia()) return r;
    r.produto = c->inteiro(QStringLiteral("procod"));
    r.descricao = c->texto(QStringLiteral("prodes"));
    r.referencia = c->texto(QStringLiteral("proref"));
    r.codigoFornecedor = c->texto(QStringLiteral("fpecodproforn")).trimmed();
    return r;
}

// an entry item whose PIS/COFINS situation has no return situation
struct TSemCSTDevolucao {};

struct TEstadoDevCar {
    // Chooses between the two CFOPs and the two tax groups an operation carries, and in Gravar
    // between the operation's two fallback CFOPs.
    bool mesmoEstado = true;
    // Part of the key into cstpiscofins, where the return situation of PIS/COFINS is looked up.
    int regime = 0;
};

// Both values come in a single row. The coalesce calls turn a missing state into an empty text, so
// two partners without a registered state compare as equal instead of giving null, and a company
// without a regime gets 0.
TEstadoDevCar estadoDevCar(int empresa, int fornecedor)
{
    const QVariantList r = SelecionarValor(QStringLiteral("select coalesce((select m.munufsigla from par p join mun m on m.muncod = p.parmuncod "
                                                          "where p.parcod = :0), '') = coalesce((select m.munufsigla from par p join mun m "
                                                          "on m.muncod = p.parmuncod where p.parcod = :1), ''), "
                                                          "coalesce((select empregtribcod from emp where empparcod = :2), 0)"),
                                           {empresa, fornecedor, empresa})
                               .toList();
    return {r.value(0).toBool(), ValorInteiro(r.value(1))};
}

// The tax step of one entry item (its whole values): CFOP from the operation or the
// supplier's reverse mapping, ICMS from the operation's tax group when it has one.
void calcularImpostosItem(TItemDevolucaoCarga &d, int operacao, int fornecedor, int empresa, const TEstadoDevCar &estado)
{
    // The entry may hold the same product and packaging on several lines, so values are summed,
    // while rates take the highest and codes the lowest of those lines. An aggregate without group
    // by yields one row even when no line matches, so the reads below need no empty check.
    auto e = AbrirConsulta(QStringLiteral("select coalesce(sum(nfivl), 0) as vl, coalesce(sum(nfibcicms), 0) as bc, coalesce(sum(nfivlicms), 0) as icms, "
                                          "coalesce(sum(nfivlisento), 0) as isento, coalesce(sum(nfivloutros), 0) as outros, "
                                          "coalesce(max(nfipercredbcicms), 0) as perc, coalesce(max(nfialiqicms), 0) as aliq, "
                                          "coalesce(min(nficfopcod), 0) as cfop, coalesce(min(nficstcod), '') as cst, "
                                          "coalesce(min(nficstpiscofinscod), '') as cstpis "
                                          "from nfi where nfinfcod = :0 and nfiprocod = :1 and nfiuvecod = :2"),
                           {d.notaEntrada, d.produto, d.embalagem});
    const Decimal vl = e->decimal(QStringLiteral("vl"));
    const int cfopNota = e->inteiro(QStringLiteral("cfop"));
    // These are the entry's own ICMS figures. They stand when the operation has no tax group and
    // are replaced below when it has one.
    d.percRedBC = e->decimal(QStringLiteral("perc"));
    d.aliqICMS = e->decimal(QStringLiteral("aliq"));
    d.bcICMS = e->decimal(QStringLiteral("bc"));
    d.vlICMS = e->decimal(QStringLiteral("icms"));
    d.vlIsento = e->decimal(QStringLiteral("isento"));
    d.vlOutros = e->decimal(QStringLiteral("outros"));
    d.cst = e->texto(QStringLiteral("cst")).trimmed();
    const QString cstPisNota = e->texto(QStringLiteral("cstpis")).trimmed();

    // The same-state flag picks opnfcfopcode and opnfgtcode, otherwise opnfcfopcodi and
    // opnfgtcodi. The left join keeps the operation's row when there is no group, with gtcod 0, so
    // its CFOP can still be used.
    auto o = AbrirConsulta(QStringLiteral("select case when :0 then o.opnfcfopcode else o.opnfcfopcodi end as cfop, coalesce(gt.gtcod, 0) as gtcod, "
                                          "coalesce(gt.gtisento, 'N') as gtisento, coalesce(trim(gt.gtcstcod), '') as gtcstcod, "
                                          "coalesce(gt.gtaliqicms, 0) as gtaliqicms, coalesce(gt.gtpercredbc, 0) as gtpercredbc, "
                                          "coalesce((select estvlpautaicms from est where estempparcod = :1 and estprocod = :2), 0) as pauta "
                                          "from opnf o left join gt on gt.gtcod = case when :3 then o.opnfgtcode else o.opnfgtcodi end "
                                          "where o.opnfcod = :4"),
                           {estado.mesmoEstado, empresa, d.produto, estado.mesmoEstado, operacao});
    int cfop = o->vazia() ? 0 : o->inteiro(QStringLiteral("cfop"));
    if (!o->vazia() && o->inteiro(QStringLiteral("gtcod")) > 0) {
        // Tells Gravar to overwrite the ICMS of the inserted item with the figures worked out
        // here. Without a group Gravar leaves what InserirItem wrote.
        d.grupo = true;
        d.percRedBC = o->decimal(QStringLiteral("gtpercredbc"));
        d.aliqICMS = o->decimal(QStringLiteral("gtaliqicms"));
        // Cleared first because the exempt branch sets only vlIsento; otherwise the entry's base
        // and ICMS would remain beside it.
        d.bcICMS = d.vlICMS = d.vlIsento = d.vlOutros = Decimal();
        if (o->texto(QStringLiteral("gtisento")).trimmed() == QLatin1String("S")) {
            d.vlIsento = vl;
        } else {
            const Decimal pauta = o->decimal(QStringLiteral("pauta"));
            // A pauta above zero replaces the item's value as base, multiplied by the entry's
            // quantity. Otherwise percRedBC is the share of the value that is kept, and 0 means
            // the full value. With a value of 200, percRedBC 60 and a rate of 18, the base is 120,
            // the ICMS 21.60 and vlOutros 80.
            Decimal base = pauta > Decimal() ? pauta * d.qtdeNota : (d.percRedBC > Decimal() ? (vl * d.percRedBC / Decimal(100)).arredondado(4) : vl);
            // A zero rate leaves no base, so the whole item value goes to vlOutros below.
            if (d.aliqICMS.ehZero()) base = Decimal();
            d.bcICMS = base;
            d.vlICMS = (base * d.aliqICMS / Decimal(100)).arredondado(4);
            d.vlOutros = vl - base;
        }
        const QString cstGrupo = o->texto(QStringLiteral("gtcstcod"));
        // The group's situation code wins only when it is filled in; otherwise the entry's code
        // stays.
        if (!cstGrupo.isEmpty()) d.cst = cstGrupo;
    }
    // The operation's own CFOP comes first. Only without one is the supplier's mapping searched,
    // by the CFOP of the entry.
    if (cfop < 1)
        cfop = ValorInteiro(SelecionarValor(QStringLiteral("select cfoprevcfopcod from cfop_reverso where cfoprevempparcod = :0 and cfoprevforparcod = :1 "
                                                           "and cfoprevcfopcodreverso = :2 limit 1"),
                                            {empresa, fornecedor, cfopNota}));
    // Calcular catches this one and removes the whole item from the list, unlike the missing
    // PIS/COFINS situation below, which costs only the row of this entry.
    if (cfop < 1) throw Excecao(QStringLiteral("Não foi possível encontrar um CFOP reverso referente ao cfop: ") + QString::number(cfopNota));
    d.cfop = cfop;
    d.cstPisCofinsDevol = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(cstpiscofins_cstdevol, '') from cstpiscofins "
                                                                    "where cstpiscofins_regtribcod = :0 and cstpiscofins_cod = :1"),
                                                     {estado.regime, cstPisNota}))
                              .trimmed();
    // the situation missing is told apart from the tax step: the row is discarded, the item stays
    if (d.cstPisCofinsDevol.isEmpty()) throw TSemCSTDevolucao{};
}

} // namespace

// Accepts only digits with an optional comma part, and dots only as complete thousands groups:
// "1.234,5" gives 1234.5 and "1.500" gives 1500, while "12.50" and "1234.5" are refused. A sign,
// an empty text or any other character is refused too, and when the form does not match, saida is
// left untouched.
bool LerQuantidadeBR(const QString &texto, Decimal &saida)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch()) return false;
    QString n = t;
    // The dots must go before the comma becomes a dot; in the other order the decimal point would
    // be removed as well and "1.234,5" would read as 12345.
    n.remove(QLatin1Char('.'));
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::tentarLer(n, saida);
}

// Reads the header fields and the products in one pass. A malformed quantity does not stop the
// reading: the product is kept with qtdeValida false, and the import reports it. A broken
// structure raises an exception instead, with the reason under a common first line.
TMapaCarregamento LerMapaCarregamento(const QByteArray &xml)
{
    const auto invalido = [](const QString &motivo) {
        return Excecao(QStringLiteral("Arquivo de mapa de carregamento inválido.\r\n") + motivo);
    };
    TMapaCarregamento m;
    QXmlStreamReader r(xml);
    TGuardaXML guarda;
    QString motivo;
    bool raiz = false;
    // read token by token: the children of MAPA (depth 2) and a product's fields (depth 3),
    // each with the text of all its descendants
    QString nome, texto, campo, valor;
    TProdutoMapa p;
    bool temFilhos = false;
    while (!r.atEnd()) {
        r.readNext();
        // Entities are declared in a DTD, so with it refused the texts can hold only the
        // predefined ones and character references.
        if (r.isDTD()) throw invalido(QStringLiteral("O arquivo não pode ter declaração de tipo (DTD)."));
        if (!guarda.aceitar(r, &motivo)) throw invalido(motivo.left(1).toUpper() + motivo.mid(1) + u'.');
        // Taken after the guard has counted the token, so a start element sees its own depth and
        // an end element sees its parent's. A product's field opens at 3 and closes at 2, a child
        // of MAPA opens at 2 and closes at 1, and MAPA itself closes at 0.
        const int nivel = guarda.profundidade();
        if (r.isStartElement()) {
            if (nivel == 1) {
                if (r.name() != QLatin1String("MAPA"))
                    throw invalido(QStringLiteral("O elemento principal deve ser MAPA, não ") + r.name().toString() + QLatin1Char('.'));
                raiz = true;
            } else if (nivel == 2) {
                nome = r.name().toString();
                texto.clear();
                // Each child of MAPA starts with a fresh product, so a field missing in one
                // product cannot inherit the value of the one before.
                p = TProdutoMapa();
                temFilhos = false;
            } else if (nivel == 3) {
                temFilhos = true;
                campo = r.name().toString();
                valor.clear();
            }
        } else if (r.isCharacters()) {
            // Text can arrive in several pieces, hence the appending. Text inside a field goes to
            // both buffers: texto gathers the whole child of MAPA, valor only the current field.
            if (nivel >= 2) texto += r.text();
            if (nivel >= 3) valor += r.text();
        } else if (r.isEndElement()) {
            // A field has just closed. Names other than these three are ignored, and a field
            // repeated in the same product keeps its last value.
            if (nivel == 2) {
                const QString v = valor.trimmed();
                if (campo == QLatin1String("CODPROD")) p.codigo = v;
                else if (campo == QLatin1String("NOMEPROD")) p.nome = v;
                else if (campo == QLatin1String("QUANT")) p.quantidade = v;
            } else if (nivel == 1) {
                // The header names are tested before the children rule, so NUMCAR, DTSAIDA or
                // DTEMISS never become products, even if they contain elements. A PRODUTO without
                // children is still added, with an empty code and an invalid quantity, and so
                // shows up as a problem in the import.
                if (nome == QLatin1String("NUMCAR")) m.carregamento = texto.trimmed();
                else if (nome == QLatin1String("DTSAIDA")) m.saida = texto.trimmed();
                else if (nome == QLatin1String("DTEMISS")) m.emissao = texto.trimmed();
                else if (temFilhos || nome == QLatin1String("PRODUTO")) {
                    // a product: PRODUTO, or any other element with children
                    p.qtdeValida = LerQuantidadeBR(p.quantidade, p.qtde);
                    m.produtos.push_back(p);
                }
            } else if (nivel == 0) {
                // Reading stops at the end of MAPA; what follows it in the file is not looked at.
                break;
            }
        }
    }
    // A premature end is left to the next check, so an empty file or one cut short gets the
    // message about the missing MAPA element rather than the parser's own text.
    if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError) throw invalido(r.errorString());
    if (r.hasError() || !raiz) throw invalido(QStringLiteral("O arquivo não tem o elemento MAPA."));
    return m;
}

TMapaCarregamento LerArquivoMapaCarregamento(const QString &caminho)
{
    // Checked first so that a wrong path or a folder gets this message; the read itself is given
    // the size limit for maps.
    if (!QFileInfo(caminho).isFile()) throw Excecao(QStringLiteral("Não foi possível abrir o arquivo: ") + caminho);
    return LerMapaCarregamento(LerArquivoExterno(caminho, TamanhoMaximoMapaCarregamento));
}

// All or nothing: the log covers every product of the map, but itens is filled only when no
// problem was counted, so one bad line leaves nothing to calculate. Products are not merged; a
// code listed twice yields two items.
TImportacaoMapa ImportarMapaCarregamento(const TMapaCarregamento &mapa, int fornecedor, int empresa)
{
    TImportacaoMapa r;
    const QString igual = QString(126, QLatin1Char('='));
    const QString molduraIgual = QLatin1Char('+') + QString(124, QLatin1Char('=')) + QLatin1Char('+');
    const QString molduraTraco = QLatin1Char('+') + QString(124, QLatin1Char('-')) + QLatin1Char('+');
    if (!mapa.carregamento.isEmpty() || !mapa.emissao.isEmpty() || !mapa.produtos.empty()) {
        r.log << igual << QStringLiteral("1-CARREGAMENTO: ") + mapa.carregamento + QLatin1Char('-') + mapa.emissao << QString();
    }
    r.log << molduraIgual
          << linhaMapa({colunaMapa(QStringLiteral("3-PRODUTO"), 12), colunaMapa(QStringLiteral("CÓD"), 8), colunaMapa(QStringLiteral("DESCRIÇÃO"), 55),
                        colunaMapa(QStringLiteral("QT"), 47)})
          << molduraIgual;
    std::vector<TItemCarregamento> itens;
    for (const TProdutoMapa &p : mapa.produtos) {
        const TProdutoFornecedor f = produtoDoCodigo(p.codigo, fornecedor, empresa);
        // Tested before the quantity, so a product with both problems counts once, as
        // unregistered.
        if (f.produto <= 0) {
            ++r.criticas;
            r.log << linhaMapa({colunaMapa(QStringLiteral("NAO CADASTR"), 12), colunaMapa(p.codigo, 8), colunaMapa(p.nome.left(55), 55), QString(47, QLatin1Char('*'))})
                  << molduraTraco;
            continue;
        }
        if (!p.qtdeValida) {
            // a quantity not in the Brazilian form is never guessed
            ++r.criticas;
            r.log << linhaMapa({colunaMapa(QStringLiteral("QTDE INVALID"), 12), colunaMapa(p.codigo, 8), colunaMapa(p.nome.left(55), 55),
                                colunaMapa(p.quantidade, 47)})
                  << molduraTraco;
            continue;
        }
        // An accepted product takes two lines, the supplier's code and name and then the own ones.
        // The three blank columns of 28, 8 and 9 plus the two bars between them fill the 47
        // characters of the QT column.
        r.log << linhaMapa({colunaMapa(QStringLiteral("Ok"), 12), colunaMapa(p.codigo, 8), colunaMapa(p.nome.left(55), 55), QString(28, QLatin1Char(' ')),
                            QString(8, QLatin1Char(' ')), QString(9, QLatin1Char(' '))})
              << linhaMapa({colunaMapa(QStringLiteral("Zorvane"), 12), colunaMapa(QString::number(f.produto), 8), colunaMapa(f.descricao.left(55), 55),
                            QString(28, QLatin1Char(' ')), QString(8, QLatin1Char(' ')), QString(9, QLatin1Char(' '))})
              << molduraTraco;
        TItemCarregamento i;
        i.produto = f.produto;
        i.referencia = f.referencia;
        i.codigoFornecedor = f.codigoFornecedor;
        i.descricao = f.descricao;
        i.qtde = p.qtde;
        itens.push_back(i);
    }
    r.log << igual << QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: ") + QString::number(r.criticas);
    if (r.criticas == 0) r.itens = std::move(itens);
    return r;
}

// Company and employee come from the session. The operation, supplier and reason are the caller's
// to set, and Gravar refuses to run while one of them is not above zero.
TServicoDevolucaoCarregamento::TServicoDevolucaoCarregamento() : Empresa(EmpresaAtual), Funcionario(ParceiroUsuarioLogado) {}

// Splits each item over the supplier's entries and answers one row per entry used. The caller's
// list is changed too: items get their balance fields filled, and an item whose taxes cannot be
// worked out is erased from it. Operacao and Fornecedor must be set beforehand, since the taxes
// and the entries depend on them.
std::vector<TItemDevolucaoCarga> TServicoDevolucaoCarregamento::Calcular(std::vector<TItemCarregamento> &itens) const
{
    std::vector<TItemDevolucaoCarga> r;
    const TEstadoDevCar estado = estadoDevCar(Empresa, Fornecedor);
    int seq = 0;
    for (auto it = itens.begin(); it != itens.end();) {
        TItemCarregamento &item = *it;
        Decimal restante = item.qtde, total;
        int usadas = 0;
        bool removido = false;
        std::vector<TItemDevolucaoCarga> doItem;
        // only the oldest entries that cover the quantity are read; the total comes with them
        for (const TDevolvivelFornecedor &d : TServicoDevolucaoFornecedor::Devolviveis(Fornecedor, Empresa, item.produto, 0, item.qtde)) {
            // Every row repeats the total, so it is taken before the skip below. With no rows at
            // all it stays zero and the whole quantity ends up in sobra.
            total = d.totalDisponivel;
            if (restante <= Decimal() || removido) continue;
            // Takes what the entry can give, up to what is still needed. For a quantity of 10 over
            // entries with 6 and 8 available, the rows get 6 and 4; with entries of 6 and 1 they
            // get 6 and 1, and 3 remain as sobra.
            const Decimal q = restante <= d.qtdeDisponivel ? restante : d.qtdeDisponivel;
            TItemDevolucaoCarga c;
            c.notaEntrada = d.nfcod;
            c.numeroEntrada = d.nfnum;
            c.serieEntrada = d.serie;
            c.produto = d.produto;
            c.embalagem = d.embalagem;
            c.referencia = item.referencia;
            c.codigoFornecedor = item.codigoFornecedor;
            c.descricao = item.descricao.isEmpty() ? d.descricao : item.descricao;
            c.qtdeDevol = q;
            // The entry's full quantity is kept beside the returned one because the tax figures
            // refer to it; Gravar divides by it.
            c.qtdeNota = d.qtdeNota;
            try {
                calcularImpostosItem(c, Operacao, Fornecedor, Empresa, estado);
            } catch (const TSemCSTDevolucao &) {
                // no PIS/COFINS situation of return: this entry's row is dropped, the item stays
                if (Avisar)
                    Avisar(QStringLiteral("O produto: ") + c.descricao + QStringLiteral(" não possui uma CST Pis/Cofins de devolução referente ao CST: ") +
                           ValorTexto(SelecionarValor(QStringLiteral("select coalesce(min(nficstpiscofinscod), '') from nfi where nfinfcod = :0 "
                                                                     "and nfiprocod = :1 and nfiuvecod = :2"),
                                                      {c.notaEntrada, c.produto, c.embalagem}))
                               .trimmed());
                // The dropped row still counts as a used entry and its quantity as covered, so
                // that quantity neither moves on to a later entry nor appears in sobra.
                ++usadas;
                restante -= q;
                continue;
            } catch (const Excecao &e) {
                if (Avisar) Avisar(e.mensagem());
                // From here the remaining entries are skipped, and the rows already gathered in
                // doItem are thrown away with the item.
                removido = true;
                continue;
            }
            ++usadas;
            restante -= q;
            doItem.push_back(c);
        }
        if (removido) {
            // The reference item points at the erased element, so nothing may use it after this.
            // The iterator comes from erase, which is why the loop header does not advance it.
            it = itens.erase(it);
            continue;
        }
        item.qtdeDisponivel = total;
        item.notas = usadas;
        item.sobra = restante > Decimal() ? restante : Decimal();
        for (auto &c : doItem) {
            // Numbered only once the item is known to stay, so the sequence runs without gaps
            // across the whole result.
            c.seq = ++seq;
            r.push_back(c);
        }
        ++it;
    }
    return r;
}

// Lists the items whose quantity the entries did not cover, one per line, from the sobra that
// Calcular filled in. The text is empty when nothing is left over.
QString TServicoDevolucaoCarregamento::Sobras(const std::vector<TItemCarregamento> &itens)
{
    QStringList l;
    for (const auto &i : itens)
        if (i.sobra > Decimal())
            l << QStringLiteral("Produto: ") + QString::number(i.produto) + QStringLiteral(" - ") + i.descricao + QStringLiteral(" Qtde. sem nota: ") +
                     i.sobra.paraTexto();
    return l.join(QStringLiteral("\r\n"));
}

// Writes the returns and answers their codes, one per entry invoice, in ascending order of the
// entry's code. The figures from Calcular may be out of date by now, so supplier, status and
// returnable quantities are read again under lock. Any refusal inside the block leaves by
// exception, and then no codes are answered.
std::vector<int> TServicoDevolucaoCarregamento::Gravar(const std::vector<TItemDevolucaoCarga> &itens)
{
    if (itens.empty()) throw Excecao(QStringLiteral("Informe os itens da nota fiscal importando o arquivo XML."));
    if (Operacao <= 0) throw Excecao(QStringLiteral("Informe a operação."));
    if (Fornecedor <= 0) throw Excecao(QStringLiteral("Informe o Fornecedor."));
    if (Motivo <= 0) throw Excecao(QStringLiteral("Informe o Motivo da Devolução."));
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(Operacao, op);
    const QString sta = op.status.trimmed();
    const QString tipoEmissao = sta == QLatin1String("GC") || sta == QLatin1String("C") ? QStringLiteral("P") : QStringLiteral("T");
    const QString opDes = ValorTexto(SelecionarValor(QStringLiteral("select cast(opnfdes || ' - ' || coalesce(opnfsta, '') as varchar(254)) from opnf "
                                                                    "where opnfcod = :0"),
                                                     Operacao));
    // the entry invoices in code order, so two saves lock them in the same order
    std::map<int, std::vector<const TItemDevolucaoCarga *>> porNota;
    // Rows with no quantity are left out, which is why emptiness is tested again afterwards: a
    // list can have rows and still nothing to return. The map holds pointers into itens, so that
    // vector must outlive the call unchanged.
    for (const auto &i : itens)
        if (i.qtdeDevol > Decimal()) porNota[i.notaEntrada].push_back(&i);
    if (porNota.empty()) throw Excecao(QStringLiteral("Informe os itens da nota fiscal importando o arquivo XML."));
    std::vector<int> codigos;
    TControleTransacao::Executar(this, [&] {
        // the entry invoices first, in code order, then the items' stock rows in one sweep in
        // ascending product order (the lock order of every writer of est), before the first
        // return moves its items one by one
        QList<int> notas, produtos;
        for (const auto &[nota, doNota] : porNota) {
            notas << nota;
            for (const auto *i : doNota) produtos << i->produto;
        }
        // An entry of another company is not locked here; the reading by code and company below
        // finds nothing for it and refuses the save.
        ExecutarComando(QStringLiteral("select 1 from nf where nfcod = any(cast(:0 as integer[])) and nfempparcod = :1 order by nfcod for update"),
                        {ArrayInteirosSQL(notas), Empresa});
        // the returns' invoice series, then the stock rows (the lock order of every writer of both)
        ExecutarComando(QStringLiteral("select f_travar_serie(:0, array[cast(:1 as integer)])"), {Empresa, Operacao});
        TravarEstoqueProdutos(Empresa, produtos);
        const TEstadoDevCar estado = estadoDevCar(Empresa, Fornecedor);
        for (const auto &[nota, doNota] : porNota) {
            // Read after the lock, so the status and the supplier tested here cannot change before
            // the transaction ends.
            auto e = AbrirConsulta(QStringLiteral("select nfcod, nfnum, coalesce(trim(nfserie), '') as nfserie, nfdtemi, nfparcod, nfsta from nf "
                                                  "where nfcod = :0 and nfempparcod = :1 for update"),
                                   {nota, Empresa});
            if (e->vazia() || e->texto(QStringLiteral("nfsta")).trimmed() == QLatin1String("EX") || e->inteiro(QStringLiteral("nfparcod")) != Fornecedor)
                throw Excecao(QStringLiteral("A nota fiscal de entrada ") + QString::number(nota) + QStringLiteral(" não está mais disponível para devolução."));
            // what is returnable, read again under the lock
            std::map<std::pair<int, int>, Decimal> pedido;
            // Rows sharing product and packaging are added up before the check. Two rows of 3 and
            // 4 are tested as 7, and with 5 available they are refused, although each alone would
            // pass.
            for (const auto *i : doNota) pedido[{i->produto, i->embalagem}] += i->qtdeDevol;
            for (const auto &[chave, q] : pedido) {
                Decimal livre;
                // Limited to this entry invoice, so a balance in other entries cannot hide a
                // shortage here. Only rows of the same packaging are added, as quantities in
                // different packagings are not comparable.
                for (const auto &d : TServicoDevolucaoFornecedor::Devolviveis(Fornecedor, Empresa, chave.first, nota))
                    if (d.embalagem == chave.second) livre += d.qtdeDisponivel;
                if (q > livre)
                    throw Excecao(QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para devolução!\r\nProduto: ") +
                                  QString::number(chave.first) + QStringLiteral("\r\nNota: ") + QString::number(e->inteiro(QStringLiteral("nfnum"))) +
                                  QStringLiteral("\r\nQtde. Devol.: ") + q.paraTexto() + QStringLiteral("\r\nQtde. Disponível: ") + livre.paraTexto());
            }
            // Asked once for each return, so every invoice of the run gets its own number. A
            // company or number not above zero is treated as no layout for the operation.
            const QVariantList s = SelecionarValor(QStringLiteral("select empresa,layout,numero,serie from f_seqnf(:0,:1)"), {Empresa, Operacao}).toList();
            if (ValorInteiro(s.value(0)) <= 0 || ValorInteiro(s.value(2)) <= 0)
                throw Excecao(QStringLiteral("Não foi encontrado um layout para esta operação ") + QString::number(Operacao) + QStringLiteral(" - ") + opDes +
                              QStringLiteral(" que esteja associado à empresa.\r\nContate o suporte técnico."));
            const int numero = ValorInteiro(s.value(2));
            const QString serie = ValorTexto(s.value(3)).trimmed();
            const int nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('nf_nfcod_seq')")));
            const QDateTime agora = DataHoraServidor();
            const int numeroEntrada = e->inteiro(QStringLiteral("nfnum"));
            const QString serieEntrada = e->texto(QStringLiteral("nfserie"));
            const QString obs = Observacao + QStringLiteral("\r\n") + QStringLiteral("Retorno referente à ") + QStringLiteral("Nota: ") +
                                QString::number(numeroEntrada) + QStringLiteral("  ") + QStringLiteral("Serie:") + serieEntrada + QStringLiteral("  ") +
                                QStringLiteral("De : ") + e->valor(QStringLiteral("nfdtemi")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
            // The header goes in first with zero totals, since the items refer to its code;
            // TotalizarNota is called once they are all in place. The nfdevol columns tie the
            // return to its entry by code, number and series.
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfespecie, "
                                           "nfmodelo, nfdtemi, nfdtsai, nfhrsai, nftipofrete, nftranspcod, nfveicod, nfcadhorario, nfcadusuparcod, "
                                           "nfdevolnfcod, nfdevolnum, nfdevolserie, nfmotivdevolnfcod, nfobs, nfvl, nfvlpro, nfvldesc) "
                                           "values (:0, :1, :2, :3, :4, :5, 'FT', :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, "
                                           ":21, 0, 0, 0)"),
                            {nfcod, Empresa, Fornecedor, numero, serie, Operacao, tipoEmissao, op.especie.trimmed(), Modelo, agora, agora, agora.time(),
                             TipoFrete, Transportadora, Veiculo, agora, Funcionario, nota, numeroEntrada, serieEntrada, Motivo, obs});
            int seq = 0;
            for (const auto *i : doNota) {
                // The CFOP worked out by Calcular is translated through cfop_devolucao. If that
                // gives nothing, the operation's CFOP for the same or another state is used.
                int cfop = ValorInteiro(SelecionarValor(QStringLiteral("select cfop_devolucao from cfop where cfopcod = :0"), i->cfop));
                if (cfop <= 0) cfop = estado.mesmoEstado ? op.cfopEstadual : op.cfopInterestadual;
                auto f = AbrirConsulta(QStringLiteral("select coalesce(min(nficstipicod), '') as cstipi, coalesce(min(nficsosncod), '') as csosn, "
                                                      "coalesce(min(nficbenef), '') as cbenef from nfi where nfinfcod = :0 and nfiprocod = :1 and nfiuvecod = :2"),
                                       {nota, i->produto, i->embalagem});
                const QString cstIPINota = f->texto(QStringLiteral("cstipi")).trimmed();
                QString cstIPI;
                // An entry without an IPI situation gives a return without one. When the entry has
                // one, a missing return situation becomes 99, whether the column is null, blank or
                // the code is not registered.
                if (!cstIPINota.isEmpty()) {
                    cstIPI = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(cst_ipi_devol,'99') from cst_ipi where cst_ipicod = :0"), cstIPINota)).trimmed();
                    if (cstIPI.isEmpty()) cstIPI = QStringLiteral("99");
                }
                TItemInserirDevolucao ins;
                ins.nfcod = nfcod;
                ins.empresa = Empresa;
                ins.fornecedor = Fornecedor;
                ins.numero = numero;
                ins.serie = serie;
                // Restarts at 1 on each return. The statements below find the new item by nfcod
                // and this number, so both must match what InserirItem receives.
                ins.seq = ++seq;
                ins.notaEntrada = nota;
                ins.produto = i->produto;
                ins.embalagem = i->embalagem;
                ins.qtde = i->qtdeDevol;
                ins.cfop = cfop;
                ins.cst = i->cst;
                ins.cstIPI = cstIPI;
                ins.cstPisCofins = i->cstPisCofinsDevol;
                ins.csosn = f->texto(QStringLiteral("csosn")).trimmed();
                ins.beneficio = f->texto(QStringLiteral("cbenef")).trimmed();
                // Must come before the rest of the loop, which updates the item and reads it back.
                // The update that follows takes the lowest-coded 'P' packaging; a product without
                // one matches no row and its purchase columns stay as inserted. A multiplier that
                // rounds to 0 gives a null quantity instead of a division error.
                TServicoDevolucaoFornecedor::InserirItem(ins);
                // the product's purchase packaging: the quantity in it and the entry's prices
                ExecutarComando(QStringLiteral("update nfi set nfipuvecod = u.uvecod, nfipuvedes = u.uvedes, nfipuveun = u.uveun, nfipuvemult = u.uvemult, "
                                               "nfiuvenf = p.prouvenf, nfipqtde = nfiqtde / nullif(round(coalesce(nfiuvemult, 1)), 0) * u.uvemult, "
                                               "nfipvltabunit = nfivltabunit, nfipvlunit = nfivlunit "
                                               "from (select uvecod, uvedes, uveun, uvemult from uve where uveprocod = :0 and uvetipo = 'P' "
                                               "order by uvecod limit 1) u, pro p where p.procod = :1 and nfinfcod = :2 and nfiseq = :3"),
                                {i->produto, i->produto, nfcod, seq});
                // Each value is divided by the entry's quantity and multiplied by the returned
                // one. For 3 returned out of 10, a base of 120 becomes 36.00 and an ICMS of 21.60
                // becomes 6.48. The rate and the reduction are percentages and are written
                // unchanged. An entry quantity of zero gives zero values rather than a division by
                // zero.
                if (i->grupo) {
                    // the tax group's ICMS of the whole item, in proportion like every other value
                    const auto prop = [i](const Decimal &v) {
                        return i->qtdeNota.ehZero() ? Decimal() : (v / i->qtdeNota * i->qtdeDevol).arredondadoPar(2);
                    };
                    ExecutarComando(QStringLiteral("update nfi set nfipercredbcicms = :0, nfialiqicms = :1, nfibcicms = :2, nfivlicms = :3, nfivlisento = :4, "
                                                   "nfivloutros = :5 where nfinfcod = :6 and nfiseq = :7"),
                                    {dcDec(i->percRedBC), dcDec(i->aliqICMS), dcDec(prop(i->bcICMS)), dcDec(prop(i->vlICMS)), dcDec(prop(i->vlIsento)),
                                     dcDec(prop(i->vlOutros)), nfcod, seq});
                }
                // Description, unit and multiplier are read back from the saved item so the stock
                // movement carries the same packaging as the invoice. A null or zero multiplier
                // becomes 1.
                auto g = AbrirConsulta(QStringLiteral("select coalesce(nfiuvedes, '') as des, coalesce(nfiuveun, '') as un, coalesce(nullif(nfiuvemult, 0), 1) as mult "
                                                      "from nfi where nfinfcod = :0 and nfiseq = :1"),
                                       {nfcod, seq});
                TMovimentoEstoque m;
                m.empresa = Empresa;
                m.produto = i->produto;
                m.embalagem = i->embalagem;
                m.descricaoEmbalagem = g->texto(QStringLiteral("des"));
                m.unidade = g->texto(QStringLiteral("un"));
                m.multiplicador = g->decimal(QStringLiteral("mult"));
                m.natureza = QStringLiteral("S");
                m.especie = sta;
                m.quantidade = i->qtdeDevol;
                m.origem = QString::fromUtf8(Titulo);
                m.historico = QStringLiteral("DEVOLUÇÃO PARA FORNECEDOR POR CARREGAMENTO");
                // Links the movement to the return invoice, not to the entry it came from.
                m.documento = nfcod;
                m.funcionario = Funcionario;
                m.parceiro = Fornecedor;
                m.operacao = Operacao;
                m.tipo = QStringLiteral("DEVOLUCAO FORNECEDOR");
                // Called inside the transaction block and after TravarEstoqueProdutos has been
                // given this product, so the movement belongs to the same unit of work as the
                // invoice item.
                LancarMovimentoEstoque(m);
            }
            // Has to follow the last item, because the header was inserted with zero totals.
            TServicoDevolucaoFornecedor::TotalizarNota(nfcod);
            ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfecadusuparcod, nfecadhorario, "
                                           "nfechave) values (:0, :1, :2, :3, :4, :5, :6, '')"),
                            {nfcod, Empresa, numero, serie, Fornecedor, Funcionario, agora});
            codigos.push_back(nfcod);
        }
    });
    return codigos;
}

// Asks for a tiny quantity so that the entries read are as few as possible, as only the total is
// wanted. A product with no returnable entry gives zero.
Decimal QuantidadeDevolvivelProduto(int fornecedor, int empresa, int produto)
{
    // the first row carries the total over every entry
    const auto d = TServicoDevolucaoFornecedor::Devolviveis(fornecedor, empresa, produto, 0, Decimal::deTexto(QStringLiteral("0.0001")));
    return d.empty() ? Decimal() : d.front().totalBase;
}

// Takes four other est quantities off estqtde and converts the rest to the purchase packaging: 100
// less 16 leaves 84, which is 7 with a multiplier of 12. The join with fpe means a product not
// linked to this supplier in this company yields no row. With several 'P' packagings the lowest
// code is used, the same choice Gravar makes.
Decimal EstoqueDisponivelDevolucao(int fornecedor, int empresa, int produto)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select (estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg) / nullif(uvemult, 0) "
                                                       "from est join uve on uveprocod = estprocod and uvetipo = 'P' "
                                                       "join fpe on fpeprocod = estprocod and fpeempparcod = estempparcod and fpeforparcod = :0 "
                                                       "where estprocod = :1 and estempparcod = :2 order by uvecod limit 1"),
                                        {fornecedor, produto, empresa}));
}

// Answers the first refusal in this order, or an empty text when the quantity is accepted. It
// queries nothing: the caller passes the stock and the returnable balance, in the same packaging
// as qtde. A quantity equal to the limit passes; with stock 7, returnable 5 and quantity 6, the
// stock test passes and the returnable one refuses.
QString ConferirQuantidadeManual(int produto, const Decimal &estoque, const Decimal &devolvivel, const Decimal &qtde)
{
    if (produto <= 0) return QStringLiteral("Informe o produto.");
    if (qtde <= Decimal()) return QStringLiteral("A quantidade deve ser maior que zero.");
    if (estoque < qtde) return QStringLiteral("A quantidade informada é maior que a quantidade disponível.");
    if (devolvivel < qtde) return QStringLiteral("A quantidade informada é maior que a quantidade disponível para Devolução .");
    return QString();
}
