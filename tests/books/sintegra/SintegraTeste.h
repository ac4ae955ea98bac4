#pragma once
// The fixture of the Sintegra tests: company 501 (SP) with March 2024 of
//   1001 entry "CO" from supplier 701 (PR), number 5501, two items CFOP 2102 at 12%;
//   1002 entry "DC" (a return) from customer 601 (SP), model 55, one item CFOP 1202 at 18%;
//   1003 interstate sale with ST to customer 602 (RJ), number 1234567, model 55, CFOP 6403
//        at 12% (with ST, freight and apportioned expenses) and at 7%;
//   1004 cancelled sale to customer 601, no model of its own;
//   1005 an invoice "XX" and 1006 a sale of April, neither in the file.
// Company 502 has a conf row of its own that no generation of 501 may touch.
#include "books/sintegra/GeracaoSintegra.h"
#include "books/sintegra/VerificadorSintegra.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"
#include "support/RespondedorDialogos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class SintegraTeste : public TesteComBanco {
protected:
    static constexpr int Empresa = 501;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        ASSERT_TRUE(m_pasta.isValid());
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP'), (2, 'RIO DE JANEIRO', 'RJ'), "
                 "(3, 'CURITIBA', 'PR')",
                 "insert into par (parcod, pardes, parcnpjcpf, parierg, parfax, parrua, par_end_numero, parbai, parcep, parmuncod) values "
                 "(501, 'DISTRIBUIDORA TESTE LTDA', '11.222.333/0001-81', '110.042.490.114', '(11) 3333-4444', 'RUA DAS FLORES', '120', "
                 "'CENTRO', '01001-000', 1), "
                 "(502, 'OUTRA EMPRESA', '99888777000166', '123', '', 'RUA B', '', 'BAIRRO', '', 1), "
                 "(601, 'MERCADO BOM PRECO', '22.333.444/0001-05', '111.222.333.444', '', 'RUA A', '1', 'CENTRO', '', 1), "
                 "(602, 'SUPERMERCADO CARIOCA', '33444555000106', '77.888.999', '', 'RUA C', '2', 'CENTRO', '', 2), "
                 "(701, 'FORNECEDOR SUL LTDA', '44.555.666/0001-07', '9012345678', '', 'RUA D', '3', 'CENTRO', '', 3)",
                 "insert into emp (empparcod, empcontdes, empconttel) values (501, 'MARIA SILVA', '(11) 98765-4321'), (502, 'JOSE', '')",
                 "insert into conf (confempparcod, conf_faturar_end_cad, conf_sint_data_nf_sai) values (501, 'N', 'nfdtemi'), (502, 'N', 'nfdtemi')",
                 "update conf set confdirsintegra = '/pasta/da/outra', confanosintegra = 2020, confespsintegra = 'XY' where confempparcod = 502",
                 "insert into cli (cliparcod, climuncodent, cli_ie_ent) values (601, 1, '111222333444'), (602, 2, '77888999')",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfesp) values "
                 "(5102, 'VENDA', 'S', 'VE', 'NF'), (6403, 'VENDA ST', 'S', 'VE', 'NF'), (1202, 'DEVOLUCAO DE VENDA', 'E', 'DC', 'NF'), "
                 "(1102, 'COMPRA', 'E', 'CO', 'NF'), (5929, 'CUPOM', 'S', 'CF', 'NF')",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvlicmsst, nfmodelo) values "
                 "(1001, 501, 701, 5501, '1', 1102, 'NA', '2024-03-02', '2024-03-04 10:00', 0, ''), "
                 "(1002, 501, 601, 300, '1', 1202, 'NA', '2024-03-09', '2024-03-10 09:00', 0, '55'), "
                 "(1003, 501, 602, 1234567, '2', 6403, 'IM', '2024-03-15', '2024-03-15 14:00', 15, '55'), "
                 "(1004, 501, 601, 1240, '2', 5102, 'EX', '2024-03-20', '2024-03-20 08:00', 0, ''), "
                 "(1005, 501, 601, 1241, '2', 5102, 'XX', '2024-03-21', '2024-03-21 08:00', 0, ''), "
                 "(1006, 501, 601, 1242, '2', 5102, 'IM', '2024-04-01', '2024-04-01 08:00', 0, '')",
                 "insert into nfi (nfinfcod, nficfopcod, nficstcod, nfiprocod, nfiqtde, nfivl, nfivlipi, nfibcicms, nfivlicms, nfialiqicms, "
                 "nfibcicmsst, nfivlicmsst, nfivlfrete, nfivldesprat) values "
                 "(1001, 2102, '000', 10, 10, 100.00, 0, 100.00, 12.00, 12, 0, 0, 0, 0), "
                 "(1001, 2102, '000', 11, 5.5, 55.50, 5.55, 55.50, 6.66, 12, 0, 0, 0, 0), "
                 "(1002, 1202, '000', 10, 2, 20.00, 0, 20.00, 3.60, 18, 0, 0, 0, 0), "
                 "(1003, 6403, '010', 20, 3, 150.00, 0, 150.00, 18.00, 12, 200.00, 15.00, 5.00, 2.00), "
                 "(1003, 6403, '000', 21, 1.25, 50.00, 0, 50.00, 3.50, 7, 0, 0, 0, 0), "
                 "(1004, 5102, '000', 10, 1, 10.00, 0, 10.00, 1.80, 18, 0, 0, 0, 0), "
                 "(1005, 5102, '000', 10, 1, 10.00, 0, 10.00, 1.80, 18, 0, 0, 0, 0), "
                 "(1006, 5102, '000', 10, 1, 10.00, 0, 10.00, 1.80, 18, 0, 0, 0, 0)",
                 // products 10, 11 and 20 registered (10 with a tax rule within SP); 21 in no register
                 "insert into pro (procod, prodes, proncm) values (10, 'ARROZ TIPO 1 5KG', '10063021'), (11, 'FEIJAO CARIOCA 1KG', '07133319'), "
                 "(20, 'REFRIGERANTE COLA 2L', '22021000') on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvetipo) values (9101, 10, 'FARDO 6X5KG', 'FD', 'P'), (9102, 10, 'UNIDADE', 'UN', 'S'), "
                 "(9103, 11, 'PACOTE', 'PC', 'P'), (9104, 20, 'GARRAFA', 'UN', 'P') on conflict do nothing",
                 "update emp set empregtribcod = 3 where empparcod = 501",
                 "insert into gt (gtcod, gtdes, gtaliqicms, gtpercredbc) values (9101, 'CESTA BASICA SP', 7, 61.11) on conflict do nothing",
                 "insert into trib (tribgtcod, tribregtribcod, tribuforig, tribufdest, tribncm) values (9101, 3, 'SP', 'SP', '10063021')"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = Empresa;
        UsuarioLogado = QStringLiteral("zorvane");
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        // every file a test wrote passes the manual's checker
        QDir d(m_pasta.path());
        for (const QString &nome : d.entryList({QStringLiteral("Sintegra*.txt")}, QDir::Files)) {
            if (m_semVerificar.contains(nome)) continue;
            const QStringList erros = VerificarArquivoSintegraEmDisco(d.filePath(nome));
            EXPECT_TRUE(erros.isEmpty()) << nome.toStdString() << ": " << erros.join(QStringLiteral("; ")).toStdString();
        }
        UsuarioLogado.clear();
        EmpresaAtual = 0;
    }

    // March 2024, every invoice, purpose normal, convênio 3, species "NF", in the test's folder.
    TParametrosSintegra marco() const
    {
        TParametrosSintegra p;
        p.empresa = Empresa;
        PeriodoMesSintegra(2024, 2, p.inicio, p.fim);
        p.pasta = m_pasta.path();
        p.convenio = 2;
        p.especie = QStringLiteral("NF");
        p.anoTexto = QStringLiteral("2024");
        p.mes = 2;
        p.dtIni = QDate(2024, 3, 1);
        p.dtFim = QDate(2024, 3, 31);
        return p;
    }
    QString arquivoMarco() const { return m_pasta.filePath(QStringLiteral("Sintegra01-03-2024ate31-03-2024.txt")); }
    static QByteArray ler(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of the file without their CR LF.
    static QList<QByteArray> linhas(const QString &caminho)
    {
        QList<QByteArray> r;
        for (QByteArray l : ler(caminho).split('\n'))
            if (!l.isEmpty()) r << (l.endsWith('\r') ? l.chopped(1) : l);
        return r;
    }
    static QList<QByteArray> doTipo(const QList<QByteArray> &ls, const char *tipo)
    {
        QList<QByteArray> r;
        for (const QByteArray &l : ls)
            if (l.startsWith(tipo)) r << l;
        return r;
    }
    static QByteArray campo(const QByteArray &linha, int inicio, int largura) { return linha.mid(inicio - 1, largura); }
    // The pair of record 90 of the type (its two digits and the eight of its count), empty when
    // the record does not list the type.
    static QByteArray par90(const QByteArray &r90, const char *tipo)
    {
        for (int p = 31; p + 9 <= 125; p += 10)
            if (campo(r90, p, 2) == tipo) return campo(r90, p, 10);
        return QByteArray();
    }
    static QString texto(const char *sql) { return ValorTexto(SelecionarValor(QString::fromUtf8(sql))); }

    QTemporaryDir m_pasta;
    QStringList m_semVerificar;   // files a test damaged on purpose
};
