#include "sales/invoicing/GravacaoOutraNota.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/PassoAposConfirmar.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"

#include <map>
#include <utility>

namespace {

QVariant decGravOutraNota(const Decimal &d) { return QVariant::fromValue(d); }

const QString kHistoricoOutraNota = QStringLiteral("SAIDA DE OUTRAS NFES");

// The stock exit of one item, its pending-stock twin and its batches (earliest validity first,
// as f_apontar_lote serves them), with the batch rows of the invoice.
void movimentarItemOutraNota(int empresa, int nfcod, int numero, const QString &serie, int cliente, const RegistroOperacaoFiscal &op,
                             const TItemOutraNota &i)
{
    const QString titulo = QString::fromUtf8(TGravacaoOutraNota::Titulo);
    const QVariantList base = {empresa, i.produto, i.embalagem, i.embalagemDes, i.unidade, decGravOutraNota(i.mult), QStringLiteral("S"),
                               op.status, decGravOutraNota(i.qtde), titulo, kHistoricoOutraNota, nfcod, ParceiroUsuarioLogado};
    QVariantList estmv = base;
    estmv << cliente << op.codigo << kHistoricoOutraNota;
    ExecutarComando(QStringLiteral("select f_insert_estmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),"
                                   "cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12,:13,:14,cast(:15 as text))"),
                    estmv);
    if (op.estoquePendente.trimmed() == QLatin1String("S"))
        ExecutarComando(QStringLiteral("select f_insert_estpendmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),"
                                       "cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12)"),
                        base);
    const bool porLote = ValorTexto(SelecionarValor(QStringLiteral("select estusacontrolelote from est where estprocod =:0 and estempparcod =:1 "),
                                                    {i.produto, empresa}))
                             .trimmed() == QLatin1String("S");
    if (!porLote || i.mult <= Decimal()) return;
    auto lotes = AbrirConsulta(QStringLiteral("select faploteempparcod, faplotecod, faploteqtdeate from f_apontar_lote( :0,:1,cast(:2 as numeric(14,4))) "
                                              "where faploteqtdeate>0"),
                               {empresa, i.produto, decGravOutraNota(i.qtde * i.mult)});
    for (lotes->primeiro(); !lotes->eof(); lotes->proximo()) {
        const int lote = lotes->inteiro(QStringLiteral("faplotecod"));
        const Decimal qtdeLote = lotes->decimal(QStringLiteral("faploteqtdeate")) / i.mult;
        ExecutarComando(QStringLiteral("select f_insert_estlotemv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),:6,cast(:7 as text),"
                                       "cast(:8 as text),cast(:9 as numeric),cast(:10 as text),cast(:11 as text),:12,:13)"),
                        {empresa, i.produto, i.embalagem, i.embalagemDes, i.unidade, decGravOutraNota(i.mult), lote, QStringLiteral("S"),
                         op.status, decGravOutraNota(qtdeLote), titulo, QStringLiteral("SAIDA DE MERCADORIA EM LANCAMENTO DE OUTRAS NFES"), nfcod,
                         ParceiroUsuarioLogado});
        ExecutarComando(QStringLiteral("insert into nfilote (nfilotecadusuparcod, nfilotecadhorario, nfilotenfempparcod, nfilotenfparcod, "
                                       "nfilotenfnum, nfilotenfserie, nfilotenfcod, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, "
                                       "nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfilotepuvecod, nfilotepuvedes, nfilotepuveun, "
                                       "nfilotepuvemult, nfiloteuvenf, nfilotepqtde) "
                                       "values (:0, localtimestamp, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18)"),
                        {ParceiroUsuarioLogado, lotes->inteiro(QStringLiteral("faploteempparcod")), cliente, numero, serie, nfcod, i.produto,
                         i.embalagem, i.embalagemDes, i.unidade, decGravOutraNota(i.mult), lote, decGravOutraNota(qtdeLote),
                         CodigoOuNulo(i.pEmbalagem), i.pEmbalagemDes, i.pUnidade, decGravOutraNota(i.pMult), i.uveNF,
                         decGravOutraNota(qtdeLote)});
    }
}

} // namespace

void TGravacaoOutraNota::VerificarDatas(const QDate &emissao, const QDate &saida, const QDate &hoje) const
{
    if (saida < emissao) throw Excecao(QStringLiteral("Data de emissão não pode ser posterior à data de saída."));
    if (emissao > hoje) throw Excecao(QStringLiteral("Data de emissão não pode ser posterior à data atual."));
    if (saida > hoje) throw Excecao(QStringLiteral("A data de saída não pode ser posterior à data atual."));
    const qint64 d = emissao.daysTo(saida);
    const auto pergunta = [&](const QString &texto) { return confirmar && confirmar(texto); };
    if (d > 3 && d < 11 &&
        !pergunta(QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?")))
        throw Abortar();
    if (d >= 11 &&
        !pergunta(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?")))
        throw Abortar();
}

TNotaGravadaOutraNota TGravacaoOutraNota::Gravar(const TDigitacaoOutraNota &digitacao)
{
    const int empresa = digitacao.empresa();
    TNotaGravadaOutraNota r;
    TControleTransacao::Executar(this, [&] {
        // the copy locked: a second save of the same copy waits, then finds it gone
        if (!ExisteRegistro(QStringLiteral("select 1 from nfdig where nfdigusuario = :0 and nfdigempparcod = :1 for update"),
                            {digitacao.usuario(), empresa}))
            throw Excecao(QStringLiteral("Informe os itens da nota fiscal."));
        const TCabecalhoOutraNota c = digitacao.Cabecalho();
        std::vector<TItemOutraNota> itens = digitacao.Itens();
        if (c.operacao <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal."));
        if (itens.empty()) throw Excecao(QStringLiteral("Informe os itens da nota fiscal."));
        const QDate emissao = c.cadastro.date();
        VerificarDatas(emissao, emissao, DataHoraServidor().date());
        if (c.cliente <= 0) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Parceiro\""));
        RegistroOperacaoFiscal op;
        CarregarOperacaoFiscal(c.operacao, op);
        if (op.codigo <= 0 || op.status.isEmpty()) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Operação\""));

        int nfcod = c.nfcod;
        int numero = 0;
        QString serie;
        std::map<std::pair<int, int>, TItemOutraNota> gravados;
        if (nfcod <= 0) {
            // code and number drawn here, inside the save: a failed save leaves no gap in the series
            nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
            const QVariantList s =
                SelecionarValor(QStringLiteral("select empresa,layout,numero,serie from f_seqnf(:0,:1) "), {empresa, c.operacao}).toList();
            numero = ValorInteiro(s.value(2));
            if (numero <= 0)
                throw Excecao(QStringLiteral("Não foi encontrado um número de nota para a operação :") + QString::number(c.operacao));
            serie = ValorTexto(s.value(3)).trimmed();
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfnum, nfserie, nfsta, nfcadhorario, "
                                           "nfcadusuparcod, nfdtemi, nfdtsai, nfhrsai, nftipoemissao) "
                                           "values (:0, :1, :2, :3, :4, :5, 'FT', :6, :7, :8, :9, :10, 'P')"),
                            {nfcod, empresa, c.cliente, c.operacao, numero, serie, c.cadastro, CodigoOuNulo(c.usuarioCadastro), emissao, emissao,
                             c.cadastro.time()});
            ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfecadusuparcod, nfecadhorario) values (:0, :1, localtimestamp)"),
                            {nfcod, CodigoOuNulo(c.usuarioCadastro)});
        } else {
            auto n = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfsta, nfalthorario from nf where nfcod = :0 and nfempparcod = :1 for update"),
                                   {nfcod, empresa});
            if (n->vazia()) throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
            // saved by another user since this copy was loaded: this save would overwrite it
            const QDateTime alterada = n->nulo(QStringLiteral("nfalthorario")) ? QDateTime() : n->dataHora(QStringLiteral("nfalthorario"));
            if (alterada != c.alteracao)
                throw Excecao(QStringLiteral("A nota fiscal foi alterada por outro usuário depois de aberta para edição. Abra-a novamente."));
            if (n->texto(QStringLiteral("nfsta")).trimmed() == QLatin1String("EX")) throw Excecao(QStringLiteral("Esta nota fical já está cancelada"));
            numero = n->inteiro(QStringLiteral("nfnum"));
            serie = n->texto(QStringLiteral("nfserie")).trimmed();
            auto g = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvecod, nfiqtde, nfiestmovimentado from nfi where nfinfcod = :0"), nfcod);
            for (g->primeiro(); !g->eof(); g->proximo()) {
                TItemOutraNota i;
                i.produto = g->inteiro(QStringLiteral("nfiprocod"));
                i.embalagem = g->inteiro(QStringLiteral("nfiuvecod"));
                i.qtde = g->decimal(QStringLiteral("nfiqtde"));
                i.estoqueMovimentado = g->texto(QStringLiteral("nfiestmovimentado")).trimmed() == QLatin1String("S");
                gravados[{i.produto, i.embalagem}] = i;
            }
            if (!ExisteRegistro(QStringLiteral("select 1 from nfe where nfenfcod = :0"), nfcod))
                ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfecadusuparcod, nfecadhorario) values (:0, :1, localtimestamp)"),
                                {nfcod, CodigoOuNulo(c.usuarioCadastro)});
        }
        // an item whose stock went out with an earlier save stays as it was posted
        for (const auto &[chave, g] : gravados) {
            if (!g.estoqueMovimentado) continue;
            bool igual = false;
            for (const auto &i : itens)
                if (i.produto == g.produto && i.embalagem == g.embalagem && i.qtde == g.qtde) igual = true;
            if (!igual)
                throw Excecao(QStringLiteral("O estoque do item ") + QString::number(g.produto) +
                              QStringLiteral(" já foi movimentado por esta nota: o item não pode ser alterado nem excluído."));
        }
        for (const auto &[chave, g] : gravados) {
            bool fica = false;
            for (const auto &i : itens)
                if (i.produto == g.produto && i.embalagem == g.embalagem) fica = true;
            if (!fica)
                ExecutarComando(QStringLiteral("delete from nfi where nfinfcod = :0 and nfiprocod = :1 and nfiuvecod = :2"),
                                {nfcod, g.produto, g.embalagem});
        }

        const TTotaisOutraNota t = TotalizarOutraNota(itens);
        ExecutarComando(QStringLiteral("update nf set nfparcod = :0, nfopnfcod = :1, nfespecie = :2, nfmodelo = :3, nftipofrete = :4, "
                                       "nftipoemissao = 'P', nftranspcod = :5, nfveicod = :6, nfvol = :7, nfobs = :8, nf_conta_id = :9, "
                                       "nf_cc_id = :10, nfufsigla = :11, nfmuncod = :12, nfpccod = :13, nfvlpro = :14, nfbcicms = :15, "
                                       "nfvlicms = :16, nfvl = :17, nfalthorario = localtimestamp where nfcod = :18"),
                        {c.cliente, c.operacao, op.especie.trimmed(), c.modelo.left(2), c.tipoFrete.left(1), CodigoOuNulo(c.transportadora),
                         CodigoOuNulo(c.veiculo), decGravOutraNota(c.volumes), c.observacao, CodigoOuNulo(c.conta), CodigoOuNulo(c.centroCusto),
                         c.ufSaida.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(c.ufSaida), CodigoOuNulo(c.municipioSaida),
                         CodigoOuNulo(c.pedido), decGravOutraNota(t.vlPro), decGravOutraNota(t.bcICMS), decGravOutraNota(t.vlICMS),
                         decGravOutraNota(t.vl), nfcod});
        ExecutarComando(QStringLiteral("update nfe set nfenfempparcod = :0, nfenfnum = :1, nfenfserie = :2, nfenfparcod = :3 where nfenfcod = :4"),
                        {empresa, numero, serie, c.cliente, nfcod});

        const QStringList &cols = ColunasItemOutraNota();
        QStringList atribuicoes;
        for (int k = 0; k < cols.size(); ++k) atribuicoes << cols[k] + QStringLiteral(" = :") + QString::number(k);
        QStringList marcas;
        for (int k = 0; k < cols.size(); ++k) marcas << QStringLiteral(":") + QString::number(k);
        const bool moveEstoque = op.naoMovimentaEstoque.trimmed() == QLatin1String("N");
        if (moveEstoque) {
            // the stock rows of the items, in ascending product order (the lock order of every
            // writer of est), before the items move them one by one
            QList<int> produtos;
            for (const auto &i : itens) produtos << i.produto;
            TravarEstoqueProdutos(empresa, produtos);
        }
        int seq = 0;
        for (auto &i : itens) {
            ++seq;
            const auto g = gravados.find({i.produto, i.embalagem});
            const bool jaMovimentado = g != gravados.end() && g->second.estoqueMovimentado;
            const bool movimentar = moveEstoque && !jaMovimentado;
            i.estoqueMovimentado = jaMovimentado || movimentar;
            QVariantList args = ValoresItemOutraNota(i);
            args << decGravOutraNota(i.custo) << empresa << c.cliente << numero << serie << seq << c.cliente << ParceiroUsuarioLogado;
            const QString extras = QStringLiteral("nficustocompra, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiforparcod, ");
            if (g != gravados.end()) {
                args << nfcod << i.produto << i.embalagem;
                ExecutarComando(QStringLiteral("update nfi set ") + atribuicoes.join(QLatin1Char(',')) +
                                    QStringLiteral(", nficustocompra = :a, nfinfempparcod = :b, nfinfparcod = :c, nfinfnum = :d, nfinfserie = :e, "
                                                   "nfiseq = :f, nfiforparcod = :g, nfialtusuparcod = :h, nfialthorario = localtimestamp "
                                                   "where nfinfcod = :i and nfiprocod = :j and nfiuvecod = :k"),
                                args);
            } else {
                args << nfcod;
                ExecutarComando(QStringLiteral("insert into nfi (") + cols.join(QLatin1Char(',')) + QStringLiteral(", ") + extras +
                                    QStringLiteral("nficadusuparcod, nficadhorario, nfialthorario, nfinfcod) values (") +
                                    marcas.join(QLatin1Char(',')) +
                                    QStringLiteral(", :a, :b, :c, :d, :e, :f, :g, :h, localtimestamp, localtimestamp, :i)"),
                                args);
            }
            if (movimentar) movimentarItemOutraNota(empresa, nfcod, numero, serie, c.cliente, op, i);
        }
        digitacao.Descartar();
        r = {nfcod, numero, serie};
    });
    // after the commit: the blocked stock set again can no longer turn the saved document into
    // a failure (logged; the next run repairs it)
    ExecutarAposConfirmar(QStringLiteral("estoque bloqueado"), [empresa] { ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), empresa); });
    return r;
}
