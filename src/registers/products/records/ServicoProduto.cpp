#include "registers/products/records/ServicoProduto.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/DigitosVerificadores.h"
#include "framework/session/Sessao.h"

#include <QSet>

namespace {

// Key of a generated barcode: product and packaging, five digits each, when both fit;
// otherwise '1' and the packaging's ten digits (the packaging code is unique on its own).
// Never cut, so two packagings never get the same barcode.
const QString kChaveCodBar = QStringLiteral(
    "case when p.procod < 100000 and u.uvecod < 100000 "
    "then lpad(cast(p.procod as text),5,'0')||lpad(cast(u.uvecod as text),5,'0') "
    "else '1'||lpad(cast(u.uvecod as text),10,'0') end");

// Locks taken on a value being checked for uniqueness, held until the transaction ends:
// two users checking the same value pass one after the other.
enum ClasseTrava { TravaCodigo = 17101, TravaDescricao, TravaDescReduzida, TravaReferencia, TravaCodBarras };

void travar(ClasseTrava classe, const QString &valor)
{
    SelecionarValor(QStringLiteral("select pg_advisory_xact_lock(:0, hashtext(:1))"), {int(classe), valor});
}

QVariant textoOuNulo(const QString &s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

QVariant dec(const Decimal &d) { return QVariant::fromValue(d); }

QString conf(const char *coluna)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select cast(%1 as text) from conf where confempparcod = :0").arg(QLatin1String(coluna)),
                                      EmpresaAtual));
}

void validarSemBanco(const Produto &p)
{
    if (p.prodes.trimmed().isEmpty()) throw Excecao(QStringLiteral("Campo prodes é obrigatório."));
    if (p.embalagens.isEmpty()) throw Excecao(QStringLiteral("Informe a(s) embalagem(s) de Saída deste produto."));
    int principais = 0;
    for (const auto &e : p.embalagens) principais += e.uvetipo == QLatin1String("P");
    if (principais != 1) throw Excecao(QStringLiteral("É necessário pelo menos uma embalagem principal."));
    for (const auto &e : p.embalagens)
        if (e.uvemult <= Decimal(0) || e.uvedivunit <= Decimal(0))
            throw Excecao(QStringLiteral("O multiplicador e o divisor da embalagem devem ser maiores que zero."));
    if (p.fornecedores.isEmpty()) throw Excecao(QStringLiteral("Informe pelo menos um fornecedor para este produto."));
    int fPrincipais = 0;
    for (const auto &f : p.fornecedores) fPrincipais += f.fpetipo == QLatin1String("P");
    if (fPrincipais != 1) throw Excecao(QStringLiteral("Informe pelo menos um fornecedor principal para este produto."));
    if (p.estoque.estappcod <= 0) throw Excecao(QStringLiteral("Informe a aplicação do produto."));
    if (p.estoque.estqtdemin > p.estoque.estqtdepontoped)
        throw Excecao(QStringLiteral("Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"));
}

// Uniqueness checks, each under the lock of its value.
void validarUnicos(const Produto &p)
{
    const QString des = p.prodes.trimmed();
    travar(TravaDescricao, des);
    const int outro = ValorInteiro(SelecionarValor(QStringLiteral("select procod from pro where trim(prodes) = :0 and procod <> :1 limit 1"),
                                                   {des, p.procod}));
    if (outro > 0)
        throw Excecao(QStringLiteral("A Descrição: '") + des + QStringLiteral("' já está sendo utilizada no produto: ") + QString::number(outro));
    const QString red = p.prodesreduzida.trimmed();
    if (!red.isEmpty()) {
        travar(TravaDescReduzida, red);
        const int r = ValorInteiro(SelecionarValor(
            QStringLiteral("select procod from pro where trim(prodesreduzida) = :0 and procod <> :1 limit 1"), {red, p.procod}));
        if (r > 0)
            throw Excecao(QStringLiteral("A Descrição Reduzida: '") + red + QStringLiteral("' já está sendo utilizada no produto: ") +
                          QString::number(r));
    }
    const QString ref = p.proref.trimmed();
    if (!ref.isEmpty() && conf("conf_nfe_cof_ref_prod") == QLatin1String("1") && conf("confpermitirrefduplicada") == QLatin1String("N")) {
        travar(TravaReferencia, ref);
        const QVariantList r = SelecionarValor(QStringLiteral("select procod, prodes from pro where procod <> :0 and proref = :1 limit 1"),
                                               {p.procod, ref}).toList();
        if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
            throw Excecao(QStringLiteral("A Referência: ") + ref + QStringLiteral(" já está sendo utilizada no produto: ") +
                          ValorTexto(r.value(0)) + QStringLiteral(" - ") + ValorTexto(r.value(1)));
    }
    if (conf("conf_permite_dupli_codbarras") != QLatin1String("S")) {
        QSet<QString> vistos;
        for (const auto &e : p.embalagens) {
            const QString cb = e.uvecodbar.trimmed();
            if (cb.isEmpty()) continue;
            if (vistos.contains(cb)) throw Excecao(QStringLiteral("Código de Barras já está sendo utilizado."));
            vistos.insert(cb);
            travar(TravaCodBarras, cb);
            const QVariantList r = SelecionarValor(
                QStringLiteral("select procod, prodes, uvedes from pro join uve on procod = uveprocod "
                               "where uvecodbar = :0 and uveprocod <> :1 limit 1"), {cb, p.procod}).toList();
            if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
                throw Excecao(QStringLiteral("Este Código de Barras esta sendo usado no produto: ") + ValorTexto(r.value(0)) +
                              QStringLiteral(" ") + ValorTexto(r.value(1)) + QStringLiteral(" na embalagem: ") + ValorTexto(r.value(2)));
        }
    }
}

bool codigoEmUso(int codigo)
{
    return ExisteRegistro(QStringLiteral("select 1 from pro where procod = :0 union all select 1 from est where estprocod = :0 limit 1"), codigo);
}

int novoCodigo()
{
    const bool comDigitos = conf("conf_usa_dv_qim") == QLatin1String("S");
    for (;;) {
        const long long n = SelecionarValor(QStringLiteral("select nextval('seq_pro')")).toLongLong();
        const int codigo = comDigitos ? AcrescentarDigitosVerificadores(n) : int(n);
        travar(TravaCodigo, QString::number(codigo));
        if (!codigoEmUso(codigo)) return codigo;
    }
}

void gravarPro(Produto &p)
{
    if (p.novo) {
        if (p.procod == 0) {
            p.procod = novoCodigo();
        } else {
            travar(TravaCodigo, QString::number(p.procod));
            const QVariantList r = SelecionarValor(QStringLiteral("select procod, prodes from pro where procod = :0"), p.procod).toList();
            if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
                throw Excecao(QStringLiteral("Este Código de produto já está sendo utilizado: '") + ValorTexto(r.value(1)) +
                              QStringLiteral("'\r\nCaso seja necessário este código pode ser deixado em branco para que o sistema "
                                             "preencha automaticamente."));
        }
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, prodesreduzida, proref, proncm, prodeppcod, promarcascod, protipo, "
                                       "procadusuparcod, procadhorario, proaltusuparcod, proalthorario) "
                                       "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, localtimestamp, :8, localtimestamp)"),
                        {p.procod, p.prodes.trimmed(), textoOuNulo(p.prodesreduzida), textoOuNulo(p.proref), p.proncm, p.prodeppcod,
                         p.promarcascod, p.protipo, ParceiroUsuarioLogado});
    } else {
        const int n = ExecutarComando(QStringLiteral("update pro set prodes = :0, prodesreduzida = :1, proref = :2, proncm = :3, prodeppcod = :4, "
                                                     "promarcascod = :5, protipo = :6, proaltusuparcod = :7, proalthorario = localtimestamp "
                                                     "where procod = :8"),
                                      {p.prodes.trimmed(), textoOuNulo(p.prodesreduzida), textoOuNulo(p.proref), p.proncm, p.prodeppcod,
                                       p.promarcascod, p.protipo, ParceiroUsuarioLogado, p.procod});
        if (n == 0) throw Excecao(QStringLiteral("Produto ") + QString::number(p.procod) + QStringLiteral(" não encontrado."));
    }
    // the reduced description, when not given, is the first 17 characters of the description,
    // unless another product already has that text
    if (p.prodesreduzida.trimmed().isEmpty()) {
        const QString red = p.prodes.trimmed().left(17).trimmed();
        travar(TravaDescReduzida, red);
        ExecutarComando(QStringLiteral("update pro set prodesreduzida = :0 where procod = :1 and prodesreduzida is null "
                                       "and not exists (select 1 from pro o where trim(o.prodesreduzida) = :0 and o.procod <> :1)"),
                        {red, p.procod});
    }
}

void gravarCb(const Produto &p)
{
    ExecutarComando(QStringLiteral("delete from cb where cbprocod = :0 and not (cbcod = any(string_to_array(:1, ',')))"),
                    {p.procod, p.codigosBarras.join(QLatin1Char(','))});
    for (const QString &c : p.codigosBarras)
        ExecutarComando(QStringLiteral("insert into cb (cbcod, cbprocod, cbtcbdes) values (:0, :1, 'EAN13') on conflict (cbcod) do nothing"),
                        {c.trimmed(), p.procod});
}

void gravarEst(const Produto &p)
{
    const EstoqueProduto &e = p.estoque;
    const QString genero = e.estgenero.trimmed().isEmpty() ? p.proncm.left(2) : e.estgenero.trimmed();
    ExecutarComando(QStringLiteral(
        "insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estforalinha, estgenero, "
        " estcstpiscofinscod, estendresumido, estqtdemin, estqtdepontoped, estaprovcredicms) "
        "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, "
        " coalesce((select regtribaprovcredicms from emp join regtrib on regtribcod = empregtribcod where empparcod = :0), 'N')) "
        "on conflict (estempparcod, estprocod) do update set estappcod = excluded.estappcod, estcecod = excluded.estcecod, "
        " estdispven = excluded.estdispven, estdispfv = excluded.estdispfv, estforalinha = excluded.estforalinha, "
        " estgenero = excluded.estgenero, estcstpiscofinscod = excluded.estcstpiscofinscod, "
        " estendresumido = excluded.estendresumido, estqtdemin = excluded.estqtdemin, estqtdepontoped = excluded.estqtdepontoped"),
        {EmpresaAtual, p.procod, e.estappcod, e.estcecod > 0 ? QVariant(e.estcecod) : QVariant(QMetaType(QMetaType::Int)), e.estdispven,
         e.estdispfv, e.estforalinha, genero, textoOuNulo(e.estcstpiscofinscod), textoOuNulo(e.estendresumido), dec(e.estqtdemin),
         dec(e.estqtdepontoped)});
}

QVariant inteiroOuNulo(int v) { return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Int)); }

// The stock row's columns of the full product window.
void gravarEstCompleto(const Produto &p)
{
    const EstoqueProduto &e = p.estoque;
    const auto pauta = [](const Decimal &d) { return d == Decimal() ? QVariant(QMetaType(QMetaType::Double)) : dec(d); };
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = :0, estcalcdebcred = :1, est_agrupamento = :2, estcstipicod = :3, "
                                   "estnatreceita = :4, estrenasem = :5, estclassiffiscal = :6, estenddeposito = :7, estendrua = :8, "
                                   "estendpredio = :9, estendapto = :10, estendnivel = :11, estvlpautapis = :12, estvlpautacofins = :13, "
                                   "estvlpautaicms = :14, estvlpautast = :15, estvlpautaicmsncontrib = :16, estaliqipi = :17, "
                                   "estvlpautaipi = :18, estaprovcredicms = coalesce(:19, estaprovcredicms), estaprovcredipi = :20, "
                                   "estperccredicmsefetultentr = :21, estvlcredicmsefetultentr = :22 "
                                   "where estempparcod = :23 and estprocod = :24"),
                    {e.estusacontrolelote, e.estcalcdebcred, inteiroOuNulo(e.est_agrupamento), textoOuNulo(e.estcstipicod),
                     textoOuNulo(e.estnatreceita), textoOuNulo(e.estrenasem), textoOuNulo(e.estclassiffiscal), inteiroOuNulo(e.estenddeposito),
                     inteiroOuNulo(e.estendrua), inteiroOuNulo(e.estendpredio), inteiroOuNulo(e.estendapto), inteiroOuNulo(e.estendnivel),
                     pauta(e.estvlpautapis), pauta(e.estvlpautacofins), pauta(e.estvlpautaicms), pauta(e.estvlpautast),
                     pauta(e.estvlpautaicmsncontrib), pauta(e.estaliqipi), pauta(e.estvlpautaipi), textoOuNulo(e.estaprovcredicms),
                     e.estaprovcredipi == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"),
                     pauta(e.estperccredicmsefetultentr), pauta(e.estvlcredicmsefetultentr), EmpresaAtual, p.procod});
}

void gravarProCompleto(const Produto &p)
{
    const DadosCompletosProduto &c = *p.completo;
    ExecutarComando(QStringLiteral("update pro set prosecpcod = :0, procatcod = :1, proscatcod = :2, profamcod = :3, proespecificacao = :4, "
                                   "proncmex = :5, proqtdiavenc = :6, probalanca = :7, prouvenf = :8, proarqfoto = :9, procest = :10 where procod = :11"),
                    {inteiroOuNulo(c.prosecpcod), inteiroOuNulo(c.procatcod), inteiroOuNulo(c.proscatcod), inteiroOuNulo(c.profamcod),
                     textoOuNulo(c.proespecificacao), textoOuNulo(c.proncmex), inteiroOuNulo(c.proqtdiavenc), c.probalanca, c.prouvenf,
                     textoOuNulo(c.proarqfoto), textoOuNulo(c.procest), p.procod});
}

void gravarDesagregacaoConversao(const Produto &p)
{
    if (p.desagregacao) {
        ExecutarComando(QStringLiteral("delete from procorte where procorteprincprocod = :0"), p.procod);
        for (const ItemDesagregacao &d : *p.desagregacao)
            ExecutarComando(QStringLiteral("insert into procorte (procorteprincprocod, procorteitemprocod, procortepercdesag) values (:0, :1, :2)"),
                            {p.procod, d.procorteitemprocod, dec(d.procortepercdesag)});
    }
    if (p.conversao) {
        for (const ItemConversao &c : *p.conversao)
            if (c.proconvertmult <= 0) throw Excecao(QStringLiteral("O multiplicador do Item deve ser maior que Zero."));
        QStringList itens;
        for (const ItemConversao &c : *p.conversao) itens << QString::number(c.proconvertmpprocod);
        ExecutarComando(QStringLiteral("delete from proconvert where proconvertprocod = :0 "
                                       "and not (proconvertmpprocod = any(cast(string_to_array(:1, ',') as integer[])))"),
                        {p.procod, itens.join(QLatin1Char(','))});
        for (const ItemConversao &c : *p.conversao)
            ExecutarComando(QStringLiteral("insert into proconvert (proconvertprocod, proconvertmpprocod, proconvertmult, proconvertcadusuparcod, "
                                           "proconvertcadhorario) values (:0, :1, :2, :3, localtimestamp) "
                                           "on conflict (proconvertprocod, proconvertmpprocod) do update set proconvertmult = excluded.proconvertmult, "
                                           "proconvertaltusuparcod = :3, proconvertalthorario = localtimestamp"),
                            {p.procod, c.proconvertmpprocod, c.proconvertmult, ParceiroUsuarioLogado});
    }
}

void gravarFpe(const Produto &p)
{
    QStringList fornecedores;
    for (const auto &f : p.fornecedores) fornecedores << QString::number(f.fpeforparcod);
    ExecutarComando(QStringLiteral("delete from fpe where fpeempparcod = :0 and fpeprocod = :1 "
                                   "and not (fpeforparcod = any(cast(string_to_array(:2, ',') as integer[])))"),
                    {EmpresaAtual, p.procod, fornecedores.join(QLatin1Char(','))});
    for (const auto &f : p.fornecedores)
        ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpecodproforn, fpemult, fpeqtmaster, "
                                       "fpeprodes) values (:0, :1, :2, :3, :4, :5, :6, :7) on conflict (fpeforparcod, fpeempparcod, fpeprocod) "
                                       "do update set fpetipo = excluded.fpetipo, fpecodproforn = excluded.fpecodproforn, fpemult = excluded.fpemult, "
                                       "fpeqtmaster = excluded.fpeqtmaster, fpeprodes = coalesce(excluded.fpeprodes, fpe.fpeprodes)"),
                        {EmpresaAtual, p.procod, f.fpeforparcod, f.fpetipo, textoOuNulo(f.fpecodproforn), dec(f.fpemult), f.fpeqtmaster,
                         textoOuNulo(f.fpeprodes)});
    for (const auto &f : p.fornecedores) {
        if (!f.valores) continue;
        const ValoresFornecedor &v = *f.valores;
        // any letter but 'P' is an amount, stored as 'V' as every product window reads it
        const auto tipo = [](const QString &t) { return t.trimmed().toUpper() == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("V"); };
        ExecutarComando(QStringLiteral("update fpe set fpefrete = :0, fpefretetipovalor = :1, fpeipi = :2, fpeipitipovalor = :3, fpest = :4, "
                                       "fpesttipovalor = :5, fpeoutrasdesp = :6, fpeoutrasdesptipovalor = :7, fpeoutrasdespforn = :8, "
                                       "fpeoutrasdespforntipovalor = :9 where fpeempparcod = :10 and fpeprocod = :11 and fpeforparcod = :12"),
                        {dec(v.fpefrete), tipo(v.fpefretetipovalor), dec(v.fpeipi), tipo(v.fpeipitipovalor), dec(v.fpest),
                         tipo(v.fpesttipovalor), dec(v.fpeoutrasdesp), tipo(v.fpeoutrasdesptipovalor), dec(v.fpeoutrasdespforn),
                         tipo(v.fpeoutrasdespforntipovalor), EmpresaAtual, p.procod, f.fpeforparcod});
    }
}

// The principal links of the current company in every other company without a link for the
// product; the values and their kinds stay the other companies' to set.
void criarFornecedoresOutrasEmpresas(int procod)
{
    ExecutarComando(QStringLiteral(
        "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) "
        "select m.empparcod, a.fpeprocod, a.fpeforparcod, a.fpetipo, a.fpemult, a.fpecodproforn "
        "from fpe a join emp m on m.empparcod <> a.fpeempparcod "
        "where a.fpeempparcod = :0 and a.fpeprocod = :1 and a.fpetipo = 'P' "
        "and not exists (select 1 from fpe x where x.fpeempparcod = m.empparcod and x.fpeprocod = a.fpeprocod) "
        "on conflict do nothing"),
        {EmpresaAtual, procod});
}

void excluirEmbalagemVerificada(int procod, int uvecod)
{
    ServicoProduto::VerificarExclusaoEmbalagem(procod, uvecod);
    ExecutarComando(QStringLiteral("delete from uve where uveprocod = :0 and uvecod = :1"), {procod, uvecod});
}

void verificarUsoEmbalagem(int procod, int uvecod)
{
    if (ExisteRegistro(QStringLiteral("select 1 from pvi where pviprocod = :0 and pviuvecod = :1 limit 1"), {procod, uvecod}))
        throw Excecao(QStringLiteral("Exclusão Rejeitada. Unidade de venda está sendo utilizada em \"Pedidos de Venda\"!"));
    if (ExisteRegistro(QStringLiteral("select 1 from nfi where nfiprocod = :0 and nfiuvecod = :1 limit 1"), {procod, uvecod}))
        throw Excecao(QStringLiteral("Exclusão Rejeitada. Unidade de venda está sendo utilizada em \"Notas Fiscais\"!"));
}

void gravarUve(Produto &p)
{
    QList<int> mantidas;
    for (const auto &e : p.embalagens)
        if (e.uvecod > 0) mantidas << e.uvecod;
    const auto atuais = AbrirConsulta(QStringLiteral("select uvecod from uve where uveprocod = :0"), p.procod);
    QList<int> removidas;
    for (atuais->primeiro(); !atuais->eof(); atuais->proximo()) {
        const int c = atuais->valor(0).toInt();
        if (!mantidas.contains(c)) removidas << c;
    }
    for (int c : removidas) excluirEmbalagemVerificada(p.procod, c);
    for (auto &e : p.embalagens) {
        const QVariantList valores = {e.uvetipo, e.uvedes.trimmed(), textoOuNulo(e.uveun), dec(e.uvemult), dec(e.uvedivunit),
                                      textoOuNulo(e.uvecodbar), dec(e.uvepesoliq), dec(e.uvepesobruto), dec(e.uvevolume), e.uvedispven,
                                      e.uvedispfv, e.uvedispentr, e.uvedispetiq, e.uvepermitirvendafracionada, dec(e.uvelitro),
                                      dec(e.uvealtura), dec(e.uvelargura), dec(e.uveprofundidade), dec(e.uvepercdifpreco)};
        const bool nova = e.uvecod <= 0;
        if (nova) e.uvecod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('uve_uvecod_seq')")));
        QVariantList v = valores;
        v << p.procod << e.uvecod;
        if (nova)
            ExecutarComando(QStringLiteral("insert into uve (uvetipo, uvedes, uveun, uvemult, uvedivunit, uvecodbar, uvepesoliq, "
                                           "uvepesobruto, uvevolume, uvedispven, uvedispfv, uvedispentr, uvedispetiq, uvepermitirvendafracionada, "
                                           "uvelitro, uvealtura, uvelargura, uveprofundidade, uvepercdifpreco, uveprocod, uvecod) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20)"),
                            v);
        else
            ExecutarComando(QStringLiteral("update uve set uvetipo = :0, uvedes = :1, uveun = :2, uvemult = :3, uvedivunit = :4, "
                                           "uvecodbar = :5, uvepesoliq = :6, uvepesobruto = :7, uvevolume = :8, uvedispven = :9, "
                                           "uvedispfv = :10, uvedispentr = :11, uvedispetiq = :12, uvepermitirvendafracionada = :13, "
                                           "uvelitro = :14, uvealtura = :15, uvelargura = :16, uveprofundidade = :17, uvepercdifpreco = :18 "
                                           "where uveprocod = :19 and uvecod = :20"),
                            v);
    }
}

// A row in every other company, copying the classification of the current company's row.
void criarEstoqueOutrasEmpresas(int procod)
{
    ExecutarComando(QStringLiteral(
        "insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estforalinha, estgenero, estrenasem, "
        " estclassiffiscal, estendresumido, estenddeposito, estendrua, estendpredio, estendnivel, estendapto) "
        "select m.empparcod, a.estprocod, a.estappcod, a.estcecod, a.estdispven, a.estdispfv, a.estforalinha, a.estgenero, a.estrenasem, "
        " a.estclassiffiscal, a.estendresumido, a.estenddeposito, a.estendrua, a.estendpredio, a.estendnivel, a.estendapto "
        "from est a join emp m on m.empparcod <> a.estempparcod "
        "where a.estempparcod = :0 and a.estprocod = :1 "
        "and not exists (select 1 from est x where x.estempparcod = m.empparcod and x.estprocod = a.estprocod) "
        "on conflict (estempparcod, estprocod) do nothing"),
        {EmpresaAtual, procod});
}

const QString kPreencherCodBar = QStringLiteral(
    "update uve set uvecodbar = f_gerar_codbar(%1, 'EAN13') from pro p "
    "where p.procod = uve.uveprocod and uve.ctid in (select u.ctid from uve u join pro p on p.procod = u.uveprocod "
    " where coalesce(trim(u.uvecodbar), '') = '' %2 %3 for update of u skip locked)");

void preencherCodBarProduto(int procod)
{
    ExecutarComando(kPreencherCodBar.arg(QString(kChaveCodBar).replace(QStringLiteral("u."), QStringLiteral("uve.")),
                                         QStringLiteral("and u.uveprocod = :0"), QString()),
                    procod);
}

} // namespace

namespace ServicoProduto {

QList<int> CodigosLivres(int limite)
{
    QList<int> codigos;
    const auto q = AbrirConsulta(QStringLiteral(
        "select s.n from generate_series(1, cast(coalesce((select last_value from seq_pro), 0) as integer)) as s(n) "
        "where not exists (select 1 from pro where procod = s.n) and not exists (select 1 from est e where e.estprocod = s.n) "
        "order by s.n desc limit :0"),
        limite);
    for (q->primeiro(); !q->eof(); q->proximo()) codigos << q->valor(0).toInt();
    return codigos;
}

void Salvar(Produto &produto)
{
    validarSemBanco(produto);
    Produto p = produto;
    const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        if (p.novo && p.procod != 0) travar(TravaCodigo, QString::number(p.procod));
        validarUnicos(p);
        gravarPro(p);
        gravarCb(p);
        gravarEst(p);
        gravarFpe(p);
        gravarUve(p);
        if (p.completo) {
            gravarProCompleto(p);
            gravarEstCompleto(p);
        }
        gravarDesagregacaoConversao(p);
        criarEstoqueOutrasEmpresas(p.procod);
        if (p.fornecedoresTodasEmpresas) criarFornecedoresOutrasEmpresas(p.procod);
        if (conf("confgerarcodbarauto") == QLatin1String("S")) {
            preencherCodBarProduto(p.procod);
            // the others' pending barcodes a batch at a time, so a save costs the same however many wait
            TControleTransacao::AoConfirmar([] { PreencherPendentes(LotePendentesPorGravacao); });
        }
    });
    p.novo = false;
    produto = p;
}

void Excluir(int procod)
{
    const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        ExecutarComando(QStringLiteral("select procod from pro where procod = :0 for update"), procod);
        if (ExisteRegistro(QStringLiteral("select 1 from pci where pciprocod = :0 limit 1"), procod))
            throw Excecao(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"));
        if (ExisteRegistro(QStringLiteral("select 1 from nfi where nfiprocod = :0 limit 1"), procod))
            throw Excecao(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Notas Fiscais!"));
        if (ExisteRegistro(QStringLiteral("select 1 from pvi where pviprocod = :0 limit 1"), procod))
            throw Excecao(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"));
        if (ExisteRegistro(QStringLiteral("select 1 from cbi where cbiitemprocod = :0 limit 1"), procod))
            throw Excecao(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Cesta Básica!"));
        for (const char *sql : {"delete from cbi where cbicbprocod = :0", "delete from cb where cbprocod = :0", "delete from uve where uveprocod = :0",
                                "delete from fpe where fpeprocod = :0", "delete from procorte where procorteprincprocod = :0",
                                "delete from proconvert where proconvertprocod = :0", "delete from lote where loteprocod = :0",
                                "delete from est where estprocod = :0", "delete from pro where procod = :0"})
            ExecutarComando(QString::fromLatin1(sql), procod);
    });
}

void VerificarExclusaoEmbalagem(int procod, int uvecod) { verificarUsoEmbalagem(procod, uvecod); }

void ExcluirEmbalagem(int procod, int uvecod)
{
    const char dono = 0;
    TControleTransacao::Executar(&dono, [&] { excluirEmbalagemVerificada(procod, uvecod); });
}

int PreencherPendentes(int limite)
{
    // the limit is a number written by the program, never typed
    const QString limitar = limite > 0 ? QStringLiteral("limit %1").arg(limite) : QString();
    const int n = ExecutarComando(
        kPreencherCodBar.arg(QString(kChaveCodBar).replace(QStringLiteral("u."), QStringLiteral("uve.")), QString(), limitar));
    ExecutarComando(QStringLiteral(
        "update pro set prodesreduzida = trim(left(trim(prodes), 17)) where procod in (select q.procod from pro q where q.procod in ("
        " select min(p.procod) from pro p where p.prodesreduzida is null "
        " and not exists (select 1 from pro o where trim(o.prodesreduzida) = trim(left(trim(p.prodes), 17))) "
        " group by trim(left(trim(p.prodes), 17)) %1) for update skip locked)").arg(limitar));
    return n;
}

} // namespace ServicoProduto
