#pragma once
// The world of the settlement tests, over the document tests' one (company 4201, till 11,
// revenue account 91, charge types posting and not posting): a second box closed up to last
// week, the company's interest settings, and the list the settlement window selects.
#include "finance/cash/ListaSelecao.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/model/DocumentoTeste.h"
#include "support/RespondedorDialogos.h"

namespace baixa_teste {

using namespace documento_teste;

constexpr int CaixaFechado = 12;
constexpr int ContaDespesa = 92;

class BaseBaixa : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        RespondedorDialogos::instancia().limpar();
        for (const char *sql : {
                 "insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (12, 4201, 'CAIXA FECHADO', 'CAIXA') on conflict do nothing",
                 "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                 " values (92, 'DESPESA DOC', '9.2', 'D', 'A', 'A', 0) on conflict do nothing",
                 // this world's documents are 6000-6999, each test on its own (a run of the whole program shares one database)
                 "delete from cxmvs where cxmvscxmvcod in (select cxmvcod from cxmv where cxmvdoccod between 6000 and 6999)",
                 "delete from cxmv where cxmvdoccod between 6000 and 6999",
                 "delete from docs where docsdoccod between 6000 and 6999",
                 "delete from cde where cdedoccod between 6000 and 6999",
                 "delete from doc where doccod between 6000 and 6999",
                 "delete from cxf where cxfcxcod in (11, 12)",
                 "update conf set conf_sug_valor_juros = 'N', conf_tx_juros = 3, conf_mora = 2 where confempparcod = 4201"})
            ExecutarComando(QString::fromLatin1(sql));
        ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, :1, current_date - 7,"
                                       " localtimestamp, 0)"),
                        {Empresa, CaixaFechado});
    }

    // An open document of the side with its account, due days from today (negative: late).
    static int Documento(int codigo, const char *valor, int diasVencimento = 30, const QString &tipo = QStringLiteral("CRC"),
                         int cobranca = TcDinheiro)
    {
        CriarDocumento(codigo, D(valor), cobranca, QStringLiteral("LA"), tipo);
        ExecutarComando(QStringLiteral("update doc set doc_conta_id = :0, docdvenc = current_date + cast(:1 as integer), docprovisionado = 'N' where doccod = :2"),
                        {tipo.startsWith(QStringLiteral("CP")) ? ContaDespesa : ContaReceita, diasVencimento, codigo});
        return codigo;
    }

    // The settlement window's list of the side with "Qualquer Data" and the situation given.
    static void SelecionarAbertos(TListaSelecao &lista, const QString &lado = QStringLiteral("RECEBER"), bool juros = false,
                                  TFiltrosBaixa f = {})
    {
        f.lado = lado;
        f.qualquerData = true;
        lista.Selecionar(SQLDocumentosAbertos(lado, juros), ValoresDocumentosAbertos(Empresa, juros, QDate::currentDate()),
                         CondicoesDocumentosAbertos(f), OrdemDocumentosAbertos());
    }

    static Decimal Dec(const QString &sql, const QVariant &args = QVariant()) { return ValorDecimal(SelecionarValor(sql, args)); }
    // Balance of the box's live movements.
    static Decimal Saldo(int caixa = Caixa)
    {
        return Dec(QStringLiteral("select coalesce(sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end), 0) from cxmv where cxmvcxcod = :0"
                                  " and cxmvsta = 'B'"),
                   caixa);
    }
};

} // namespace baixa_teste
