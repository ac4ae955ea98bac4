#!/usr/bin/env python3
"""Derives the golden files of the invoice forms 22, 23, 27, 28, 29 and 30 from their line
plans, by hand-written rules independent of the program: one invoice of the fixture of
NotaFiscalLayouts22a30Test (two items, two instalments, one order), for the printer job and
for the "<Arquivo>" file, and the same invoice on forms of 3 items (its second item from
order 39301): page breaks among the items and among the notes, continuation footers.
Run it from this folder to rewrite the nf-layoutNN-*.txt files."""
from decimal import Decimal, ROUND_HALF_UP

SO, DC4, FF = '\x0e', '\x14', '\x0c'


def al(t, w, m, cut=True):
    d = w - len(t)
    if d < 0 and cut:
        return t[:w] if m in 'ec' else t[-w:]
    if m == 'e':
        return t + ' ' * max(d, 0)
    if m == 'd':
        return ' ' * max(d, 0) + t
    if m == 'c':
        if d <= 0:
            return t
        h = d // 2
        return ' ' * h + t + ' ' * (d - h)
    return t


def L(t, w, cut=True): return al(t, w, 'e', cut)
def R(t, w, cut=True): return al(t, w, 'd', cut)
def C(t, w, cut=True): return al(t, w, 'c', cut)
def B(w): return ' ' * w


def num(fmt, v):
    v = Decimal(str(v))
    sufixo = ''
    while fmt and fmt[-1] not in '0#':
        sufixo = fmt[-1] + sufixo
        fmt = fmt[:-1]
    inteiro, _, dec = fmt.partition('.')
    casas = len(dec)
    grupo = ',' in inteiro
    minimo = inteiro.replace(',', '').replace('#', '').count('0')
    q = v.quantize(Decimal(1).scaleb(-casas), rounding=ROUND_HALF_UP)
    neg = q < 0
    s = f'{abs(q):.{casas}f}'
    ip, _, fp = s.partition('.')
    ip = ip.lstrip('0')
    ip = ip.rjust(minimo, '0')
    if grupo and len(ip) > 3:
        partes = []
        while len(ip) > 3:
            partes.insert(0, ip[-3:])
            ip = ip[:-3]
        partes.insert(0, ip)
        ip = '.'.join(partes)
    r = ip + (',' + fp if casas else '')
    return ('-' if neg else '') + r + sufixo


class Saida:
    def __init__(self, impressora, margem=0, so=()):
        self.imp, self.margem, self.so = impressora, margem, so
        self.dados, self.cont = '', 0

    def bruto(self, t):
        self.dados += t + '\r\n'

    def linha(self, t, n):
        if n:
            while self.cont < n - 1:
                self.bruto(' ')
                self.cont += 1
            if self.imp and n in self.so:
                self.dados += SO
        self.bruto(' ' * self.margem + t)
        self.cont += 1


# ---- the fixture ------------------------------------------------------------------------
CLI = dict(pardes='MERCADO BOA VISTA LTDA', cod='39020', parfan='BOA VISTA', cnpj='12.345.678/0001-95', ie='101234567',
           rua='RUA 10, 200', bai='CENTRO', cep='74000000', mun='GOIANIA', fone='6232220000', uf='GO')
SUBST = '109988776'
TRANSP = dict(pardes='TRANSPORTES RAPIDO LTDA', cnpj='33.444.555/0001-66', rua='AV BRASIL', bai='CENTRO', mun='GOIANIA', uf='GO', ie='102030')
ITENS = [  # code, ref, description, 28's description, quantity, nfivt, sold value, IPI, order
    ('39201', 'A5', 'ARROZ TIPO 1 5KG', 'ARROZ PACOTE', 2, 20, 10, 0, 39300),
    ('39202', 'F1', 'FEIJAO CARIOCA 1KG', 'FEIJAO PACOTE', 3, 30, 10, Decimal('1.5'), 39300),
]
PARCELAS = [(1, '31/12/2026', 25), (2, '30/01/2027', 25)]
EMI, SAI, HORA = '01/12/2026', '02/12/2026', '14:05:09'
CARGA, PEDIDO = 4391, 39300
MENSAGEM = 'OBRIGADO PELA PREFERENCIA'
PVOBS = 'ENTREGAR PELA MANHA'
SIF = 'PRODUTO COM INSPECAO FEDERAL SIF 1234'
REP, REPNOME, REPCEL = 39030, 'CARLOS VENDEDOR', '62999990000'
PLANO, TIPO, TIPODOC = 'A PRAZO 30 DIAS', 'BOLETO BANCARIO', 'BO'
ROTA = 7
FONE_EMPRESA = '6232001000'
CPR = lambda nfnum: 390000 + nfnum
TOT = dict(nfbcicms=150, nfvicms=18, nfbcicmssub=0, nfvicmssub=0, nfvp=150, nfvf=0, nfvs=0, nfvodesp=0, nfvipi=0, nfvc=150)
PESOB, PESOL = Decimal('12.5'), 12
QTDE = sum(i[4] for i in ITENS)
m = lambda c: num('#,##0.00', TOT[c])


def cli_cod(nome): return CLI[nome] + ' - ' + CLI['cod']


def folha(p=1, t=1, sep='/'): return 'FOLHA ' + num('00', p) + sep + num('00', t)




class Nota:
    """What the blocks of one invoice read: the output, the current item, page numbers."""
    def __init__(self, imp, nfnum, itens, parcelas, op214=False):
        self.imp, self.nfnum, self.itens, self.parcelas, self.op214 = imp, nfnum, itens, parcelas, op214
        self.item = itens[0]
        self.pagina, self.total, self.qt = 1, 1, 0
        self.ultimo = itens[-1][8]


class Layout:
    setup = ''
    margem = 0
    so = ()
    inicio = ''                 # written at the start of every header
    inicio_arquivo = True
    ff_nota_arquivo = False     # the form feed after the invoice reaches the file
    ff_quebra_arquivo = False
    folga = 2
    separador = False

    def notas(self, n): return []

    def imprimir(self, imp, nfnum, itens=ITENS, parcelas=PARCELAS, elqinf=20, op214=False):
        n = Nota(imp, nfnum, itens, parcelas, op214)
        s = Saida(imp, self.margem, self.so)
        corpo = [('i', it) for it in itens] + [('n', t) for t in self.notas(n)]
        # the pages under the break rule of the printing
        if len(corpo) != elqinf:
            cont = 1
            for tipo, _ in corpo:
                if cont > elqinf - self.folga:
                    n.total += 1
                    cont = 1
                if tipo == 'i':
                    cont += 1
        self.cont = 1
        self.cabecalho(s, n)
        itens_fim = False
        for tipo, v in corpo:
            if tipo == 'n' and not itens_fim:
                itens_fim = True
                if self.separador:
                    s.linha(' ', 0)
            if not (len(corpo) == elqinf or self.cont <= elqinf - self.folga):
                if tipo == 'i':
                    n.item = v
                marca = self.marca_notas if tipo == 'n' else self.marca_itens
                if marca:   # a form without a mark line carries it in its continuation footer
                    s.linha(marca, self.linha_marca)
                self.rodape_continua(s, n)
                if imp or self.ff_quebra_arquivo:
                    s.dados += FF
                n.pagina += 1
                self.cabecalho(s, n)
            if tipo == 'i':
                n.item = v
                s.linha(self.item(n, v), self.linha_item)
                n.qt += v[4]
                self.cont += 1
            else:
                s.linha(v, self.linha_nota)
        self.rodape(s, n)
        inicio = self.setup if imp else ''
        return inicio + s.dados + (FF if imp or self.ff_nota_arquivo else '')

    def cabecalho(self, s, n):
        if self.inicio and (n.imp or self.inicio_arquivo):
            s.dados += self.inicio
        s.cont = 0
        self.cont = 1
        self.cab(s, n)


def vun(it): return num('#,##0.00', Decimal(it[5]) / it[4])
def total_vendido(it): return it[6] * it[4]


# ---- layout 28 --------------------------------------------------------------------------
class Layout28(Layout):
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1bCD\x1bJ\x0b'
    folga = 1
    linha_marca, linha_item, linha_nota = 31, 22, 22
    marca_itens = marca_notas = '*' * 105 + ' Continua ' + '*' * 6

    def notas(self, n): return [' '] + NOTAS

    def cab(self, s, n):
        s.linha(B(80) + L('X', 14, False) + R(num('000000', n.nfnum), 38), 4)
        s.linha(L('VENDA SIF', 41) + C('5102', 9) + C(SUBST, 29), 11)
        s.linha(L(cli_cod('pardes'), 79) + C(CLI['cnpj'], 32) + R(EMI, 24), 14)
        s.linha(L(CLI['rua'], 61) + C(CLI['bai'], 32) + C(CLI['cep'], 18) + R(SAI, 24), 16)
        s.linha(L(CLI['mun'], 42) + C(CLI['fone'], 32) + C(CLI['uf'], 5) + C(CLI['ie'], 32), 18)

    def item(self, n, it):
        return (L(it[0], 12) + L(it[3], 62) + C('000', 8) + C('UN', 7) + R(num('#0.000', it[4]), 8) + R(vun(it), 14)
                + R(num('#,##0.00', it[5]), 19) + R(num('#0.00', 18), 6))

    def fim(self, s, n):
        s.linha(R('', 29) + L(cli_cod('parfan'), 80), 61)
        s.linha(R(num('000000', n.nfnum), 132), 62)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 24) + R(m('nfvicms'), 25) + R(m('nfbcicmssub'), 26) + R(m('nfvicmssub'), 26) + R(m('nfvp'), 34), 34)
        s.linha(R(m('nfvf'), 24) + R(m('nfvs'), 25) + R(m('nfvodesp'), 26) + R(m('nfvipi'), 26) + R(m('nfvc'), 34), 36)
        s.linha(L(TRANSP['pardes'], 60) + R('1', 14) + C('', 16) + C('', 6) + C(TRANSP['cnpj'], 40), 40)
        s.linha(L(TRANSP['rua'] + ' ' + TRANSP['bai'], 60) + C(TRANSP['mun'], 30) + C(TRANSP['uf'], 6) + C(TRANSP['ie'], 40), 42)
        s.linha(C(num('#,##0.00', n.qt), 12) + C('Diversas', 22) + C('Diversas', 26) + L('', 22) + C(num('#,##0.00', PESOB), 31)
                + C(num('#,##0.00', PESOL), 23), 44)
        s.linha(L(folha(n.pagina, n.total), 56), 47)
        for t in ['Car.: ' + num('#0000', CARGA), 'Fantasia: ' + CLI['parfan'], 'Ped.Cli.: PC-77', 'Contato: JOAO', 'F.Pgto: ' + PLANO,
                  'Cob: ' + TIPODOC, SIF]:
            s.linha(L(t, 56), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (34, 36, 40, 42, 44):
            s.linha('*' * 132, linha)
        s.linha(L(folha(n.pagina, n.total), 53), 47)
        for _ in range(8):
            s.linha('*' * 56, 0)
        self.fim(s, n)


# ---- layout 30 --------------------------------------------------------------------------
class Layout30(Layout):
    setup = '\x1bx\x00\x1bM\x1b\x12\x1b0\x1bO'
    margem = 18
    inicio = '\x1bJ\x0c'
    ff_nota_arquivo = ff_quebra_arquivo = True
    folga = 1
    separador = True
    linha_marca, linha_item, linha_nota = 53, 26, 26
    marca_itens = '*' * 84 + ' Continua ' + '*' * 6
    marca_notas = '*' * 73 + ' Continua ' + '*' * 6

    def notas(self, n): return NOTAS

    def cab(self, s, n):
        s.linha(SO + R(num('000000', n.nfnum), 50) + SO, 2)
        s.linha(SO + L('', 32) + L('X', 6, False) + DC4, 4)
        s.linha(L('VENDA NARROW', 35) + C('5102', 7) + C(SUBST, 20), 10)
        s.linha(L(cli_cod('pardes'), 62) + C(CLI['cnpj'], 23) + R(EMI, 14), 13)
        s.linha(L(CLI['rua'], 56) + C(CLI['bai'], 20) + R(CLI['cep'], 9) + R('', 14), 15)
        s.linha(L(CLI['mun'], 35) + C(CLI['fone'], 22) + C(CLI['uf'], 5) + C(CLI['ie'], 23) + R('', 14), 17)
        grupos = [R(num('#000', c), 15) + R(d, 17) + R(num('#,##0.00 ', v), 17) + ' ' for c, d, v in n.parcelas[:4]]
        if grupos[:2]:
            s.linha(''.join(grupos[:2]), 20)
        if grupos[2:4]:
            s.linha(''.join(grupos[2:4]), 0)

    def item(self, n, it):
        return (R(num('#00000000', int(it[0])), 9) + ' ' + L(it[2], 53) + R('000', 3) + R('UN', 4) + R(num('#000', it[4]), 8)
                + R(vun(it), 9) + R(num('#,##0.00', total_vendido(it)), 9) + R(num('#00', 18), 4))

    def fim(self, s, n):
        s.linha(R('', 14) + L(cli_cod('pardes'), 70) + SO + R(num('000000', n.nfnum), 8) + DC4, 81)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 19) + R(m('nfvicms'), 20) + R(m('nfbcicmssub'), 20) + R(m('nfvicmssub'), 18) + R(m('nfvp'), 21), 56)
        s.linha(R(m('nfvf'), 19) + R(m('nfvs'), 20) + R(m('nfvodesp'), 20) + R(m('nfvipi'), 18) + R(m('nfvc'), 21), 58)
        s.linha(L(TRANSP['pardes'], 51) + R('1', 10) + C('', 13) + C('', 4) + C(TRANSP['cnpj'], 21), 61)
        s.linha(L(TRANSP['rua'] + ', ' + TRANSP['bai'], 51) + C(TRANSP['mun'], 23) + C(TRANSP['uf'], 4) + C(TRANSP['ie'], 21), 63)
        s.linha(L(num('#,##0', n.qt), 16) + C('Diversas', 18) + C('Diversas', 12) + L('', 19) + C(num('#,##0.00', PESOB), 17)
                + C(num('#,##0.00', PESOL), 17), 65)
        s.linha(' ' + L(folha(n.pagina, n.total, ' / '), 18) + L('No Carga: ' + num('#0000', CARGA), 25), 68)
        s.linha(L(' Pedido: ' + num('#0000', n.ultimo), 18) + L('', 25), 0)
        s.linha(' Data Ped: 30/11/2026', 0)
        s.linha(L(' Fantasia: ' + CLI['parfan'], 39), 0)
        s.linha(L(' Vendedor: ' + REPNOME, 39), 0)
        s.linha(' Cel.: ' + REPCEL, 0)
        s.linha(' Ped.Cli: PC-77', 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (56, 58, 61, 63, 65):
            s.linha('*' * 99, linha)
        s.linha(L(folha(n.pagina, n.total), 25), 68)
        for _ in range(7):
            s.linha('*' * 39, 0)
        self.fim(s, n)


# ---- layout 23 --------------------------------------------------------------------------
class Layout23(Layout):
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1b9\x1bCX\x1bJ\x09'
    so = (2, 82)
    folga = 2
    linha_marca, linha_item, linha_nota = 53, 32, 32
    marca_itens = '*' * 119 + ' Continua ' + '*' * 6
    marca_notas = '*' * 105 + ' Continua ' + '*' * 6

    def notas(self, n): return [' '] + NOTAS

    def cab(self, s, n):
        s.linha(R(num('000000', n.nfnum), 67), 2)
        s.linha(L('', 89) + L('X', 11, False), 4)
        s.linha(L('', 38) + L('Tel. ' + FONE_EMPRESA, 49, False), 10)
        s.linha(' ' + L('VENDA LONGA', 71) + C('5102', 18), 13)
        s.linha(' ' + L(CLI['pardes'], 65) + C(CLI['cod'], 23) + C(CLI['cnpj'], 34) + R(EMI, 13), 17)
        s.linha(' ' + L(CLI['rua'], 65) + C(CLI['bai'], 33) + C(CLI['cep'], 24) + R(SAI, 13), 20)
        s.linha(' ' + L(CLI['mun'], 44) + C(CLI['fone'], 33) + C(CLI['uf'], 12) + C(CLI['ie'], 33) + R(HORA, 13), 23)
        s.linha(C(num('#0000', n.item[8]), 22) + ' ' + C(num('#0000', ROTA), 22) + ' ' + C(num('#0000', REP), 22) + ' ' + C(PLANO, 22)
                + ' ' + C(TIPO, 22) + ' ' + R(n.parcelas[0][1], 13), 27)

    def item(self, n, it):
        return (' ' + L(it[1], 10) + L(it[2], 42) + C('', 3) + C('000', 5) + C('UN', 5) + R(num('#000', it[4]), 8)
                + R(vun(it), 11) + R('', 11) + R('', 11) + R(num('#,##0.00', total_vendido(it)), 16) + R(num('#00', 18), 4))

    def fim(self, s, n):
        s.linha(R('', 29) + L(cli_cod('parfan'), 80), 80)
        s.linha(R(num('000000', n.nfnum), 67), 82)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 31) + R(m('nfvicms'), 33) + R(m('nfvipi'), 42) + R(m('nfvp'), 29), 57)
        s.linha(R(m('nfvf'), 31) + R(m('nfvs'), 33) + R(m('nfvodesp'), 42) + R(m('nfvc'), 29), 60)
        s.linha(L(TRANSP['pardes'], 64) + R('1', 12) + C('', 25) + C('', 8) + C(TRANSP['cnpj'], 28), 64)
        s.linha(L(TRANSP['rua'] + ' ' + TRANSP['bai'], 64) + C(TRANSP['mun'], 39) + C(TRANSP['uf'], 5) + C(TRANSP['ie'], 39), 66)
        s.linha(C(num('#,##0.00', n.qt), 18) + C('Diversas', 21) + C('Diversas', 25) + L('', 22) + C(num('#,##0.00', PESOB), 29)
                + C(num('#,##0.00', PESOL), 11), 68)
        s.linha(L('', 60, False) + L(folha(n.pagina, n.total), 53), 71)
        for t in ['Car.: ' + num('#0000', CARGA), 'Fantasia: ' + CLI['parfan'], 'Ped.Cli.: PC-77', 'Contato: JOAO']:
            s.linha(L('', 60, False) + L(t, 53), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (57, 60, 64, 66, 68):
            s.linha('*' * 134, linha)
        s.linha(L('', 60, False) + L(folha(n.pagina, n.total), 53), 71)
        for _ in range(3):
            s.linha(L('', 60, False) + '*' * 53, 0)
        self.fim(s, n)


# ---- layout 29 --------------------------------------------------------------------------
class Layout29(Layout):
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1b9\x1bCX'
    so = (1, 83)
    folga = 1
    linha_marca, linha_item, linha_nota = 53, 35, 34
    marca_itens = '*' * 119 + ' Continua ' + '*' * 6
    marca_notas = '*' * 105 + ' Continua ' + '*' * 6

    def notas(self, n): return [' '] + NOTAS

    def cab(self, s, n):
        s.linha(R(num('000000', n.nfnum), 67), 1)
        s.linha(L('', 88) + L('X', 13, False), 4)
        s.linha(L('VENDA IPI', 68) + C('5102', 19), 14)
        s.linha(L(CLI['pardes'], 63) + C(CLI['cod'], 23) + C(CLI['cnpj'], 34) + R(EMI, 16), 18)
        s.linha(L(CLI['rua'], 63) + C(CLI['bai'], 32) + C(CLI['cep'], 25) + R(SAI, 16), 20)
        s.linha(L(CLI['mun'], 42) + C(CLI['fone'], 33) + C(CLI['uf'], 11) + C(CLI['ie'], 34) + R(HORA, 16), 23)
        primeira = n.parcelas[0]
        desconto = Decimal(2) / 100 * primeira[2]
        s.linha(R('R$ ' + num('#,##0.00', desconto), 111) + L('', 14) + R(primeira[1], 12), 26)
        s.linha(C(str(n.nfnum), 21) + C(num('#,##0.00', primeira[2]), 28) + C(num('#0000', CPR(n.nfnum)), 20) + R(primeira[1], 17), 27)
        s.linha(C(num('#0000', n.item[8]), 21) + C(num('#0000', ROTA), 28) + C(num('#0000', REP), 30) + C(PLANO, 29) + C(TIPO, 28), 30)

    def item(self, n, it):
        total = total_vendido(it)
        pct = (num('#00', int(Decimal(it[7]) * 100 / total)) + '%') if it[7] > 0 else ''
        val = num('#,##0.00', it[7]) if it[7] > 0 else ''
        return (L(it[1], 10) + L(it[2], 45) + C('', 4) + C('000', 6) + C('UN', 4) + R(num('#0000', it[4]), 8)
                + R(num('#,##0.00', Decimal(total) / it[4]), 12) + R(num('#,##0.00', total), 33) + R(num('#00', 18) + '%', 5)
                + R(pct, 4) + R(val, 6))

    def fim(self, s, n):
        s.linha(R('', 29) + L(cli_cod('parfan'), 80), 81)
        s.linha(R(num('000000', n.nfnum), 67), 83)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 30) + R(m('nfvicms'), 35) + R(m('nfvipi'), 41) + R(m('nfvp'), 30), 57)
        s.linha(R(m('nfvf'), 30) + R(m('nfvs'), 35) + R(m('nfvodesp'), 41) + SO + R(m('nfvc'), 14), 60)
        s.linha(L(TRANSP['pardes'], 61) + R('1', 14) + C('ABC1D23', 26) + C('GO', 5) + C(TRANSP['cnpj'], 30), 64)
        s.linha(L(TRANSP['rua'] + ' ' + TRANSP['bai'], 61) + C(TRANSP['mun'], 40) + C(TRANSP['uf'], 5) + C(TRANSP['ie'], 30), 67)
        s.linha(C(num('#,##0.00', n.qt), 12) + C('Diversas', 22) + C('Diversas', 27) + L('', 22) + C(num('#,##0.00', PESOB), 30)
                + C(num('#,##0.00', PESOL), 22), 69)
        s.linha(L('', 58, False) + L(folha(n.pagina, n.total), 60), 72)
        for t in ['Car.: ' + num('#0000', CARGA), 'Fantasia: ' + CLI['parfan'], 'Ped.Cli.: PC-77', 'Contato: JOAO', 'Resp. Abast.: CLIENTE']:
            s.linha(L('', 58, False) + L(t, 60), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (58, 60, 64, 67, 70):
            s.linha('*' * 134, linha)
        s.linha(L('', 58, False) + L(folha(n.pagina, n.total), 60), 72)
        for _ in range(5):
            s.linha(L('', 58, False) + '*' * 60, 0)
        self.fim(s, n)


# ---- layouts 22 and 27 ------------------------------------------------------------------
SETUP_22_27 = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1bO\x1bCX'


class Layout22(Layout):
    setup = SETUP_22_27
    folga = 2
    linha_marca, linha_item, linha_nota = 54, 29, 28
    marca_itens = '*' * 119 + ' Continua ' + '*' * 6
    marca_notas = '*' * 105 + ' Continua ' + '*' * 6

    def notas(self, n): return NOTAS

    def cab(self, s, n):
        s.linha(R(num('000000', n.nfnum), 135), 2)
        s.linha(L('', 87) + L('X', 13, False), 4)
        s.linha(L('VENDA 22', 47) + C('5102', 8) + C(SUBST, 28), 9)
        s.linha(L(cli_cod('pardes'), 136), 13)
        s.linha(L(CLI['parfan'], 85) + C(CLI['cnpj'], 20) + R(EMI, 26), 16)
        s.linha(L(CLI['rua'], 66) + C(CLI['bai'], 30) + C(CLI['cep'], 20) + R(SAI, 15), 18)
        s.linha(L(CLI['mun'], 50) + C(CLI['fone'], 25) + C(CLI['uf'], 12) + C(CLI['ie'], 26) + R(HORA, 16), 21)
        entradas = [f'{c} - {d} BO  R$ ' + L(num('#,##0.00 ', v), 13) for c, d, v in n.parcelas[:8]]
        if entradas[:4]:
            s.linha(B(5) + ' '.join(entradas[:4]), 23)
        if entradas[4:8]:
            s.linha(B(5) + ' '.join(entradas[4:8]), 0)

    def item(self, n, it):
        return (L(it[0], 14) + L(it[2], 52) + R('5102', 5) + C('', 7) + C('000', 5) + C('UN', 6) + R(num('#000', it[4]), 11)
                + R(vun(it), 13) + R(num('#,##0.00', total_vendido(it)), 14) + R(num('#00', 18), 6))

    def fim(self, s, n):
        s.linha(R('', 29) + L(cli_cod('parfan'), 90) + L(num('000000', n.nfnum), 10), 83)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 24) + R(m('nfvicms'), 28) + R(m('nfbcicmssub'), 28) + R(m('nfvicmssub'), 28) + R(m('nfvp'), 28), 58)
        s.linha(R(m('nfvf'), 24) + R(m('nfvs'), 28) + R(m('nfvodesp'), 28) + R(m('nfvipi'), 28) + R(m('nfvc'), 28), 61)
        s.linha(L(TRANSP['pardes'], 79) + R('1', 3) + C('', 18) + C('', 6) + C('', 30), 65)
        s.linha(L('', 72) + C(TRANSP['mun'], 28) + C(TRANSP['uf'], 6) + C('', 30), 67)
        s.linha(L(num('#,##0.00', n.qt), 13) + C('Diversas', 36) + C('Diversas', 19) + L('', 22) + C(num('#,##0.00', PESOB), 24)
                + C(num('#,##0.00', PESOL), 22), 70)
        s.linha(L(folha(n.pagina, n.total), 129), 73)
        s.linha(L('Car.: ' + num('#0000', CARGA), 18), 0)
        s.linha(L('Ped.Zorvane: ' + num('#0000', n.ultimo), 18), 0)
        s.linha(L('Ven.: ' + REPNOME + ' - Cel.: ' + REPCEL, 22), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (57, 60, 64, 67, 69):
            s.linha('*' * 134, linha)
        s.linha(L(folha(n.pagina, n.total), 25), 73)
        self.fim(s, n)


class Layout27(Layout):
    setup = SETUP_22_27
    margem = 3
    inicio = '\x1bJ\x01'
    ff_quebra_arquivo = True
    folga = 2
    linha_marca, linha_item, linha_nota = 51, 26, 31
    marca_itens = '*' * 119 + ' Continua ' + '*' * 6
    marca_notas = '*' * 105 + ' Continua ' + '*' * 6

    def notas(self, n): return NOTAS[:-1] + [NOTAS[-1] + ' ' + PVOBS]

    def cab(self, s, n):
        s.linha(L('', 86) + L('X', 13, False) + R(num('000000', n.nfnum), 33), 1)
        s.linha(L('VENDA 27', 37) + C('5102', 6) + C(SUBST, 30), 7)
        s.linha(L(cli_cod('pardes'), 85) + C(CLI['cnpj'], 30) + R(EMI, 18), 11)
        if n.op214:
            s.linha(L(CLI['rua'], 62) + C(CLI['bai'], 30) + C(CLI['cep'], 20), 14)
            s.linha(L(CLI['mun'], 50) + C(CLI['fone'], 25) + C(CLI['uf'], 12) + C(CLI['ie'], 26), 17)
        else:
            s.linha(L(CLI['rua'], 62) + C(CLI['bai'], 30) + C(CLI['cep'], 30) + R(SAI, 11), 14)
            s.linha(L(CLI['mun'], 50) + C(CLI['fone'], 25) + C(CLI['uf'], 12) + C(CLI['ie'], 34) + R(HORA, 11), 17)
        entradas = [L(str(c), 9) + C(d + '-BO', 14) + C(num('#,##0.00 ', v), 13) for c, d, v in n.parcelas[:6]]
        if entradas[:3]:
            s.linha(B(15) + ''.join(entradas[:3]), 21)
        if entradas[3:6]:
            s.linha(B(15) + ''.join(entradas[3:6]), 0)

    def item(self, n, it):
        return (L(it[0], 8) + L(it[2], 61) + C('5102', 5) + C('000', 7) + L('UN', 4) + R(num('#000', it[4]), 7)
                + R(vun(it), 19) + R(num('#,##0.00', total_vendido(it)), 16) + R(num('#00', 18), 5))

    def fim(self, s, n):
        s.linha(R('', 24) + L(cli_cod('parfan'), 90) + L(num('000000', n.nfnum), 10), 82)

    def rodape(self, s, n):
        s.linha(L(folha(n.pagina, n.total), 25), 51)
        s.linha(R(m('nfbcicms'), 23) + R(m('nfvicms'), 23) + R(m('nfvf'), 33) + R(num('#,##0.00', 0), 23) + R(m('nfvp'), 25), 58)
        s.linha(R(m('nfbcicmssub'), 23) + R(m('nfvicmssub'), 23) + R(m('nfvodesp'), 23) + R(m('nfvipi'), 28) + R(m('nfvc'), 25), 61)
        s.linha(L(TRANSP['pardes'], 65) + R('1', 16) + L('', 5) + L('', 14) + L('', 4) + C(TRANSP['cnpj'], 21), 65)
        s.linha(L(TRANSP['rua'] + ', ' + TRANSP['bai'], 58) + C(TRANSP['mun'], 35) + C(TRANSP['uf'], 12) + C(TRANSP['ie'], 10), 67)
        s.linha(L(num('#,##0.00', n.qt), 23) + C('Diversas', 19) + C('Diversas', 24) + L('', 29) + C(num('#,##0.00', PESOB), 20)
                + C(num('#,##0.00', PESOL), 18), 70)
        s.linha(L('Carregamento: ' + num('#0000', CARGA), 18), 73)
        s.linha(L('Ped.Talvik: ' + num('#0000', n.ultimo), 18), 0)
        s.linha(L('Vendedor: ' + REPNOME + ' - Cel.: ' + REPCEL, 18), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        s.linha(L(folha(n.pagina, n.total), 25), 54)
        for linha in (58, 61, 65, 67):
            s.linha('*' * 134, linha)
        s.linha('*' * 61, 70)
        self.fim(s, n)


def gravar(nome, texto):
    with open(nome, 'wb') as f:
        f.write(texto.encode('cp1252'))


LAYOUTS = {22: (Layout22, 2201), 23: (Layout23, 2301), 27: (Layout27, 2701), 28: (Layout28, 2801), 29: (Layout29, 2901), 30: (Layout30, 3001)}
# the paging invoices: the second item from order 39301, three items per form
ITENS_QUEBRA = [ITENS[0], ITENS[1][:8] + (39301,)]
NOVE_PARCELAS = [(i, d, 25) for i, d in enumerate(['31/12/2026', '30/01/2027', '01/03/2027', '31/03/2027', '30/04/2027', '30/05/2027',
                                                   '29/06/2027', '29/07/2027', '28/08/2027'], 1)]

# the notes of the company's message as wrapped (every form's width holds the short one whole;
# the long one is two words of 100 letters: one line each, at 99, 134, 135 or 136)
NOTAS = [MENSAGEM]
MENSAGEM_LONGA = ['A' * 100, 'B' * 100]

if __name__ == '__main__':
    for codigo, (classe, nfnum) in LAYOUTS.items():
        layout = classe()
        gravar(f'nf-layout{codigo}-impressora.txt', layout.imprimir(True, nfnum))
        if codigo != 22:
            gravar(f'nf-layout{codigo}-arquivo.txt', layout.imprimir(False, nfnum))
        parcelas = NOVE_PARCELAS if codigo == 22 else PARCELAS
        NOTAS = MENSAGEM_LONGA
        gravar(f'nf-layout{codigo}-quebras.txt', layout.imprimir(codigo != 30, nfnum + 50, ITENS_QUEBRA, parcelas, elqinf=3))
        NOTAS = [MENSAGEM]
