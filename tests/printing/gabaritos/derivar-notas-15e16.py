#!/usr/bin/env python3
"""Derives the golden files of the pre-printed continuous invoice forms 15 and 16 from their line
plans, by hand-written rules independent of the program, on the fixture of NotaFiscalTextoTeste
(derivar-notas-22a30.py holds it with the column work): the invoice of two items plus 38 more
("PRODUTO 01" to "PRODUTO 38", one of 5,00 each), two instalments, the company's message of two
words of 100 letters, 30 items per form; layout 15 with driver 39070 and the invoice's vehicle,
layout 16 with the loading's carrier. Layout 25: the fixture's invoice on one sheet. Layout 13: the fixture's invoice, its first item with three batches, on forms
of 5 items. Run it from this folder to rewrite the nf-layout13/15/16 files."""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location('base', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'derivar-notas-22a30.py'))
base = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(base)
from decimal import Decimal
L, R, C, B, num, m = base.L, base.R, base.C, base.B, base.num, base.m
CLI, TRANSP, SUBST = base.CLI, base.TRANSP, base.SUBST
EMI, SAI, HORA, CARGA, PEDIDO = base.EMI, base.SAI, base.HORA, base.CARGA, base.PEDIDO
REPNOME, REPCEL, PESOB, PESOL = base.REPNOME, base.REPCEL, base.PESOB, base.PESOL
cli_cod, folha = base.cli_cod, base.folha
FF = '\x0c'
MOT = dict(nome='JOSE MOTORISTA', cnpj='123.456.789-09', rua='RUA DO MOTORISTA', bai='VILA', mun='GOIANIA', uf='GO', ie='')

# ref, description, quantity, unit, total
ITENS = [('A5', 'ARROZ TIPO 1 5KG', 2, 10, 20), ('F1', 'FEIJAO CARIOCA 1KG', 3, 10, 30)] + \
        [('P%02d' % i, 'PRODUTO %02d' % i, 1, 5, 5) for i in range(1, 39)]
NOTAS = ['A' * 100, 'B' * 100]


class Forma:
    estrelas = 105   # before " Continua "
    def __init__(self, imp, nfnum):
        self.imp, self.nfnum = imp, nfnum
        self.s = base.Saida(imp, 2)
        self.pagina, self.total = 1, 1

    def escrever(self, itens, notas, elqinf):
        corpo = [('i', it) for it in itens] + [('n', t) for t in notas]
        if len(corpo) != elqinf:
            cont = 1
            for tipo, _ in corpo:
                if cont > elqinf - self.folga:
                    self.total += 1
                    cont = 1
                if tipo == 'i':
                    cont += 1
        self.cabecalho()
        qt = 0
        for tipo, v in corpo:
            if not (len(corpo) == elqinf or self.cont <= elqinf - self.folga):
                self.s.linha('*' * self.estrelas + ' Continua ' + '*' * 6, self.linha_marca)
                self.continua()
                if self.imp:
                    self.s.dados += FF
                self.pagina += 1
                self.cabecalho()
            if tipo == 'i':
                self.s.linha(self.item(v), self.linha_item)
                qt += v[2]
                self.cont += 1
            else:
                self.s.linha(v, self.linha_item)
        self.final(qt)
        return (self.setup if self.imp else '') + self.s.dados + (FF if self.imp else '')

    def cabecalho(self):
        if self.imp:
            self.s.dados += self.inicio
        self.s.cont = 0
        self.cont = 1
        self.cab()

    def parcelas(self, larguras):
        a, b, c = larguras
        return ''.join(R('%d-%d' % (self.nfnum, i), a) + R(num('#,##0.00 ', 25), b) + R(d, c) for i, d in ((1, '31/12/2026'), (2, '30/01/2027')))


class Forma15(Forma):
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1bC`'
    inicio = ''
    folga, linha_marca, linha_item = 2, 62, 26

    def nn(self): return num('000000', self.nfnum) + '-1'

    def cab(self):
        s = self.s
        s.linha(B(120) + self.nn(), 3)
        s.linha(B(80) + L('X', 15), 4)
        s.linha(L('VENDA 15', 37) + C('5102', 9) + L(SUBST, 47), 9)
        s.linha(L(cli_cod('pardes'), 77) + C(CLI['cnpj'], 35) + B(3) + C(EMI, 15), 12)
        s.linha(L(CLI['rua'], 57) + C(CLI['bai'], 33) + C(CLI['cep'], 22) + B(3) + C(SAI, 15), 14)
        s.linha(L(CLI['mun'], 50) + L(CLI['fone'], 22) + C(CLI['uf'], 5) + C(CLI['ie'], 26) + B(3) + R(HORA, 20), 16)
        s.linha(self.parcelas((18, 12, 12)), 18)
        s.linha(R('CFOP', 71), 25)

    def item(self, it):
        ref, des, q, u, t = it
        return (L(ref, 9) + L(des + ' ', 57) + C('5102', 6) + C('000', 4) + C('UN', 6) + R(num('#000', q), 6) + R(num('#,##0.00', u), 16)
                + R(num('#,##0.00', t), 23) + R('18', 5))

    def canhoto(self): self.s.linha(B(123) + self.nn(), 92)

    def final(self, qt):
        s = self.s
        s.linha(R(m('nfbcicms'), 19) + R(m('nfvicms'), 20) + R(m('nfbcicmssub'), 29) + R(m('nfvicmssub'), 24) + R(m('nfvp'), 30), 65)
        s.linha(R(m('nfvf'), 19) + R(m('nfvs'), 20) + R(m('nfvodesp'), 29) + R(m('nfvipi'), 24) + R(m('nfvc'), 30), 69)
        s.linha(L(MOT['nome'], 76) + L('1', 10) + L('ABC1D23', 14) + L('GO', 5) + C(MOT['cnpj'], 29), 72)
        s.linha(L(MOT['rua'] + ', ' + MOT['bai'], 62) + L(MOT['mun'], 34) + C(MOT['uf'], 7) + C(MOT['ie'], 31), 74)
        s.linha(B(11) + C('Diversas', 26) + C('Diversas', 17) + B(29) + C(num('#,##0.00', PESOB), 28) + C(num('#,##0.00', PESOL), 19), 76)
        s.linha(folha(self.pagina, self.total), 79)
        s.linha(L('Carregamento: ' + num('00000000', CARGA), 41) + L('PC-77', 10), 0)
        s.linha('Pedido Interno: ' + num('00000000', PEDIDO), 0)
        s.linha(L('Cliente: ' + CLI['parfan'], 41), 0)
        s.linha(L('Tipo de Cobr.: BO', 41) + L('', 10), 0)
        s.linha('', 0)
        s.linha(B(41) + REPNOME, 0)
        s.linha(B(41) + REPCEL, 0)
        self.canhoto()

    def continua(self):
        for n in (65, 69, 72, 74, 76):
            self.s.linha('*' * 134, n)
        self.s.linha(' ' + folha(self.pagina, self.total), 79)
        for _ in range(5):
            self.s.linha('*' * 58, 0)
        self.canhoto()


class Forma16(Forma):
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1bO\x1b+d'
    inicio = '\x1bJ\x12'
    folga, linha_marca, linha_item = 1, 64, 28

    def cab(self):
        s = self.s
        s.linha('', 2)
        s.linha(B(86) + L('X', 15), 5)
        s.linha(L('VENDA 16', 47) + C('5102', 9) + L(SUBST, 47), 11)
        s.linha(L(cli_cod('pardes'), 77) + C(CLI['cnpj'], 23) + B(3) + R(EMI, 23), 14)
        s.linha(L(CLI['rua'] + ' ' + CLI['bai'] + ' ' + CLI['cep'], 100) + B(3) + R(SAI, 23), 16)
        s.linha(L(CLI['mun'], 54) + L(CLI['fone'], 23) + C(CLI['uf'], 5) + C(CLI['ie'], 26) + C(HORA, 25), 18)
        s.linha(self.parcelas((15, 14, 14)), 21)
        s.linha(R('CFOP', 75), 26)

    def item(self, it):
        ref, des, q, u, t = it
        return (L(ref, 9) + L(des + ' ', 61) + C('5102', 7) + C('000', 5) + C('UN', 6) + R(num('#000', q), 6) + R(num('#,##0.00', u), 16)
                + R(num('#,##0.00', t), 12))

    def final(self, qt):
        s = self.s
        s.linha(B(19) + B(20) + B(29) + B(24) + R(m('nfvp'), 30), 70)
        s.linha(R(m('nfvf'), 19) + R(m('nfvs'), 20) + R(m('nfvodesp'), 29) + R(m('nfvipi'), 24) + R(m('nfvc'), 30), 72)
        s.linha(L(TRANSP['pardes'], 73) + L('1', 10) + B(14) + B(5) + C(TRANSP['cnpj'], 30), 75)
        s.linha(L(TRANSP['rua'] + ', ' + TRANSP['bai'], 62) + L(TRANSP['mun'], 30) + C(TRANSP['uf'], 2) + C(TRANSP['ie'], 25), 78)
        s.linha(C(num('#,##0.00', qt) + ' ', 11) + C('Diversas', 30) + C('Diversas', 24) + B(16) + C(num('#,##0.00', PESOB), 28)
                + C(num('#,##0.00', PESOL), 19), 80)
        s.linha(L(folha(self.pagina, self.total), 41) + L('Ped Cliente: PC-77', 22), 83)
        s.linha(L('Carregamento: ' + num('00000000', CARGA), 41) + L('Controle: ' + num('000000', self.nfnum) + '-1', 20), 0)
        s.linha(L('Pedido Interno: ' + num('00000000', PEDIDO), 41) + L('Ped Remoto: ', 22), 0)
        s.linha(L('Cliente: ' + CLI['parfan'], 41) + REPNOME, 0)
        s.linha(L('Tipo de Cobr.: BO', 41) + REPCEL, 0)
        s.linha(' ', 0)
        s.linha('', 0)

    def continua(self):
        for n in (70, 72, 75, 78, 80):
            self.s.linha('*' * 120, n)
        self.s.linha(' ' + folha(self.pagina, self.total), 83)
        for _ in range(5):
            self.s.linha('*' * 51, 0)
        self.s.linha('', 0)


class Forma13(Forma):
    """Layout 13: items with their batch lines (never split from them), three instalment lines."""
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1bO\x1bCX'
    inicio = '\x1bJ\x12'   # into the file too
    folga, linha_marca, linha_item = 2, 56, 23

    def escrever(self, itens, notas, elqinf):
        corpo = [('i', it) for it in itens] + [('n', t) for t in notas]
        linhas = sum(1 + len(it[5]) for it in itens) + len(notas)
        if linhas != elqinf:
            cont = 1
            for tipo, v in corpo:
                if cont > elqinf - self.folga:
                    self.total += 1
                    cont = 1
                if tipo == 'i':
                    cont += 1 + len(v[5])
        self.cabecalho()
        qt = 0
        for tipo, v in corpo:
            if not (linhas == elqinf or self.cont <= elqinf - self.folga):
                self.s.linha('*' * 119 + ' Continua ' + '*' * 6, self.linha_marca)
                self.continua()
                if self.imp:
                    self.s.dados += FF
                self.pagina += 1
                self.cabecalho()
            if tipo == 'i':
                self.s.linha(self.item(v), self.linha_item)
                qt += v[2]
                self.cont += 1
                for lote in v[5]:
                    self.s.linha(B(6) + L('Classificacao: ', 15) + L(lote, 105), self.linha_item)
                    self.cont += 1
            else:
                self.s.linha(v, self.linha_item)
        self.final(qt)
        return (self.setup if self.imp else '') + self.s.dados + (FF if self.imp else '')

    def cabecalho(self):
        self.s.dados += self.inicio
        self.s.cont = 0
        self.cont = 1
        self.cab()

    def nn(self): return num('000000', self.nfnum) + ' - ' + num('00', self.pagina) + '/' + num('00', self.total)

    def cab(self):
        s = self.s
        s.linha(B(125) + self.nn(), 2)
        s.linha(B(97) + L('X', 15), 3)
        s.linha(B(89) + C('11.222.333/0001-81', 31), 6)
        s.linha(B(6) + L('VENDA 13', 45) + C('5102', 12) + L(SUBST, 33) + C('100200300', 10), 8)
        s.linha(B(6) + L(cli_cod('pardes'), 89) + L(CLI['cnpj'], 24) + B(3) + L(EMI, 10), 11)
        s.linha(B(6) + L(CLI['rua'], 73) + L(CLI['bai'], 27) + L(CLI['cep'], 16) + R(SAI, 10), 13)
        s.linha(B(6) + L(CLI['mun'], 68) + L(CLI['fone'], 16) + C(CLI['uf'], 2) + C(CLI['ie'], 18) + L(' ', 12) + R(HORA, 10), 15)
        parcelas = [('%d-%d' % (self.nfnum, i), d) for i, d in ((1, '31/12/2026'), (2, '30/01/2027'))]
        for k, linha in enumerate((18, 19, 20)):
            if k < len(parcelas):
                grupo = L(parcelas[k][0], 16) + C(num('#,##0.00 ', 25), 17) + R(parcelas[k][1], 15)
            else:
                grupo = B(48)
            s.linha(B(6) + grupo + B(72), linha)

    def item(self, it):
        cod, des, q, u, t, _ = it
        return (B(6) + L(cod, 12) + L(des, 46) + C('5102', 5) + C('000', 8) + C('UN', 8) + R(num('#000', q), 7) + R(num('#,##0.00', u), 16)
                + R(num('#,##0.00', t), 18) + R('18', 9))

    def canhoto(self): self.s.linha(B(117) + self.nn(), 83)

    def final(self, qt):
        s = self.s
        s.linha(B(6) + R(m('nfbcicms'), 22) + R(m('nfvicms'), 27) + R(m('nfbcicmssub'), 26) + R(m('nfvicmssub'), 26) + R(m('nfvp'), 26), 57)
        s.linha(B(6) + R(m('nfvf'), 22) + R(m('nfvs'), 27) + R(m('nfvodesp'), 26) + R(m('nfvipi'), 26) + R(m('nfvc'), 26), 59)
        s.linha(B(6) + L(TRANSP['pardes'], 74) + L('1', 33) + L(TRANSP['cnpj'], 18), 63)
        s.linha(B(6) + L(TRANSP['rua'] + ', ' + TRANSP['bai'], 66) + L(TRANSP['mun'], 34) + L(TRANSP['uf'], 10) + L(TRANSP['ie'], 14), 65)
        s.linha(B(6) + L(num('#,##0.00', qt), 17) + L('Diversas', 50) + L('Diversas', 40) + L(num('#,##0.00', PESOB), 17)
                + L(num('#,##0.00', PESOL), 7), 67)
        s.linha(B(6) + ' ' + folha(self.pagina, self.total), 70)
        s.linha(B(6) + 'Carregamento: ' + num('00000000', CARGA) + ' - Pedido Interno: ' + num('00000000', PEDIDO), 0)
        s.linha(B(6) + L('Pagto: ' + base.PLANO, 51), 0)
        s.linha(B(6) + 'Pedido Cliente: ', 0)
        s.linha(B(6) + 'Cliente: ' + CLI['parfan'], 0)
        s.linha(B(6) + 'Vend.: ' + REPNOME + ' - Cel.: ' + REPCEL, 0)
        s.linha(B(6) + 'Tipo de Cobr.: BO', 0)
        s.linha(B(6) + '-- DEUS É PODER --', 0)
        self.canhoto()

    def continua(self):
        for n in (57, 60, 62, 65, 67, 69):
            self.s.linha(B(6) + '*' * 134, n)
        self.s.linha(B(6) + ' ' + folha(self.pagina, self.total), 71)
        for _ in range(5):
            self.s.linha(B(6) + '*' * 51, 0)
        self.canhoto()


class Forma25(Forma):
    """Layout 25: the fixture's two items on one sheet, values before the discount, the notes at 29."""
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1b9\x1bCD\x1bJ\x06'
    inicio = ''

    def __init__(self, imp, nfnum):
        super().__init__(imp, nfnum)
        self.s = base.Saida(imp, 8)

    def escrever25(self, notas):
        s = self.s
        s.cont = 0
        s.linha(R(num('000000', self.nfnum), 131), 4)
        s.linha(B(86) + L('X', 7), 5)
        s.linha(L('VENDA 25', 48) + C('5102', 4), 11)
        s.linha(L(cli_cod('pardes'), 89) + C(CLI['cnpj'], 32) + R(EMI, 10), 14)
        s.linha(L('', 70) + C('', 34) + C('', 11), 16)   # the customer's registered address is empty in the fixture
        s.linha(L(CLI['mun'], 64) + C('', 20) + C(CLI['uf'], 3) + C(CLI['ie'], 17), 18)
        for cod, des, q, u, t in (('39201', 'ARROZ TIPO 1 5KG', 2, 10, 20), ('39202', 'FEIJAO CARIOCA 1KG', 3, 10, 30)):
            s.linha(L(num('#000000', cod), 8) + L(des, 56) + C('5102', 4) + C('000', 6) + C('UN', 4) + R(num('#,##0.0000', q), 11)
                    + R(num('#,##0.00', u), 10) + R(num('#,##0.00', t), 22) + R('18', 15) + B(5) + B(8), 22)
        for t in notas:
            s.linha(t, 29)
        s.linha(R(m('nfbcicms'), 16) + R(m('nfvicms'), 23) + R(m('nfbcicmssub'), 29) + R(m('nfvicmssub'), 33) + R(m('nfvp'), 20), 42)
        s.linha(R(m('nfvf'), 16) + R(m('nfvs'), 23) + R(m('nfvodesp'), 29) + R(m('nfvipi'), 33) + R(m('nfvc'), 20), 44)
        s.linha(L(TRANSP['pardes'], 45) + R('1', 34) + B(3) + B(15) + C(TRANSP['cnpj'], 32), 47)
        s.linha(L(TRANSP['rua'] + ', ' + TRANSP['bai'], 45) + C(TRANSP['mun'], 57) + C(TRANSP['uf'], 5) + C(TRANSP['ie'], 16), 49)
        s.linha(L(folha(1, 1), 15) + L('No Carga: ' + num('#0000', CARGA), 30) + ' Legenda Cl.Fisc', 53)
        s.linha(L('Cond.Pag.: ' + base.PLANO, 70), 0)
        s.linha(L('T.Cob.: ', 70), 0)
        s.linha(L('Vendedor: ' + num('#0000', base.REP), 15) + L(' ' + REPNOME, 39), 0)
        s.linha(L('FANTASIA: ' + CLI['parfan'], 54), 0)
        s.linha(L('Horario de Entrega:  ', 54), 0)
        s.linha(L('Recebe Sabado - NAO', 54), 0)
        s.linha(L('Pedido: ' + num('#0000', PEDIDO), 20) + L('Pedido do Cliente: PC-77', 34), 0)
        s.linha(B(23) + B(66) + C(num('000000', self.nfnum), 75), 65)
        return (self.setup if self.imp else '') + s.dados + (FF if self.imp else '')


class Forma26(Forma):
    """Layout 26: no margin, ESC 3 27 before line 3 and ESC 0 after line 8 on both routes."""
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1b9\x1bCX'
    inicio = ''
    folga, linha_marca, linha_item = 2, 54, 22
    estrelas = 119

    def __init__(self, imp, nfnum):
        super().__init__(imp, nfnum)
        self.s = base.Saida(imp, 0)

    def cab(self):
        s = self.s
        s.linha(R(num('000000', self.nfnum), 135), 1)
        s.linha(B(87) + 'X', 2)
        s.linha('\x1b3\x1b' + ' ', 3)
        s.linha(L('VENDA 26', 39) + C('5102', 7) + '\x1b0', 8)
        s.linha(L(CLI['pardes'], 70) + C(CLI['cod'], 14) + C(CLI['cnpj'], 33) + R(EMI, 18), 12)
        s.linha(L(CLI['rua'], 68) + C(CLI['bai'], 29) + C(CLI['cep'], 20) + R(SAI, 18), 15)
        s.linha(L(CLI['mun'], 50) + C(CLI['fone'], 28) + C(CLI['uf'], 6) + C(CLI['ie'], 33) + R('', 18), 18)

    def item(self, it):
        ref, des, q, u, t = it
        return L(ref, 14) + L(des, 65) + L('000', 5) + L('UN', 3) + R(num('#000', q), 7) + R(num('#,##0.00', u), 19) + R(num('#,##0.00', t), 19)

    def canhoto(self): self.s.linha(B(29) + L(CLI['parfan'] + ' - ' + CLI['cod'], 95) + R(num('000000', self.nfnum), 10), 83)

    def final(self, qt):
        s = self.s
        s.linha(R(m('nfbcicms'), 19) + R(m('nfvicms'), 31) + R(m('nfbcicmssub'), 29) + R(m('nfvicmssub'), 29) + R(m('nfvp'), 26), 60)
        s.linha(R(m('nfvf'), 25) + R(m('nfvs'), 25) + R(m('nfvodesp'), 29) + R(m('nfvipi'), 29) + R(m('nfvc'), 26), 63)
        s.linha(L(TRANSP['pardes'], 66) + R('1', 15) + B(19) + B(6) + C(TRANSP['cnpj'], 29), 67)
        s.linha(L(TRANSP['rua'] + ' ' + TRANSP['bai'], 66) + C(TRANSP['mun'], 34) + C(TRANSP['uf'], 6) + C(TRANSP['ie'], 29), 69)
        s.linha(C(num('#,##0.00', qt), 21) + C('Diversas', 27) + C('Diversas', 23) + B(22) + C(num('#,##0.00', PESOB), 22)
                + C(num('#,##0.00', PESOL), 22), 71)
        s.linha(B(12) + L(folha(self.pagina, self.total), 18) + B(2) + L('Car.: ' + num('#0000', CARGA), 18) + B(2) + L('Ped.Cli.: PC-77', 18), 74)
        s.linha(L('Pg: ' + base.PLANO, 35) + B(2) + L('Cob: ' + base.TIPO, 35), 0)
        s.linha(L('Fantasia: ' + CLI['parfan'], 35) + B(1) + L('Vend: CARLOS', 35), 0)
        self.canhoto()

    def continua(self):
        for n in (60, 63, 67, 69, 71):
            self.s.linha('*' * 134, n)
        self.s.linha(B(12) + L(folha(self.pagina, self.total), 60), 74)
        for _ in range(3):
            self.s.linha('*' * 72, 0)
        self.canhoto()


def layout18(imp, nfnum):
    """Layout 18: the fixture's invoice (segment and sub-segment descriptions, classifications A1 and
    B2, RENASEM RS-1 and RS-2, two documents of 25,00) on one sheet."""
    SO, DC4 = '\x0e', '\x14'
    s = base.Saida(imp, 0)
    s.dados += '\x1bJ\x0b'   # into the file too
    s.linha(SO + R(num('000000', nfnum), 69) + DC4, 2)
    s.linha(B(99) + 'X', 5)
    s.linha(L('VENDA 18', 44) + C('5102', 18) + C(SUBST, 37), 10)
    s.linha(L(cli_cod('pardes'), 94) + C(CLI['cnpj'], 30) + R(EMI, 17), 13)
    s.linha(L('', 78) + C('', 31) + C('', 15), 15)   # the registered address is empty in the fixture
    s.linha(L(CLI['mun'], 55) + C('', 27) + C(CLI['uf'], 9) + C(CLI['ie'], 33), 17)
    s.linha(''.join(L('  %d' % i, 5) + L(d, 11) + L(num('#,##0.00 ', 25), 14) for i, d in ((1, '31/12/2026'), (2, '30/01/2027'))), 20)
    s.linha(B(72) + CLI['rua'] + ', ' + CLI['bai'] + ' ' + CLI['mun'] + '-' + CLI['uf'] + ' ' + CLI['cep'] + ' Fone: ' + CLI['fone'], 24)
    for cod, des, letra, q, t in (('39201', 'ARROZ PACOTE', 'A', 2, 20), ('39202', 'FEIJAO PACOTE', 'B', 3, 30)):
        s.linha(L(num('#000000', cod), 13) + L(des, 46) + C(letra, 4) + C('000', 4) + C('UN', 4) + R(num('#,##0.0000', q), 14)
                + R(num('#,##0.00', 10), 17) + R(num('#,##0.00', t), 20) + R('18', 6) + B(13), 29)
    for t in [' ', '', base.MENSAGEM, ' ', L('RENASEM : RS-2', 130), L('RENASEM : RS-1', 130)]:
        s.linha(t, 29)
    s.linha(R(m('nfbcicms'), 29) + R(m('nfvicms'), 31) + R(m('nfbcicmssub'), 30) + R(m('nfvicmssub'), 27) + R(m('nfvp'), 24), 58)
    s.linha(R(m('nfvf'), 29) + R(m('nfvs'), 31) + R(m('nfvodesp'), 30) + R(m('nfvipi'), 27) + R(m('nfvc'), 24), 60)
    s.linha(L(TRANSP['pardes'], 70) + R('1', 16) + B(19) + B(10) + C(TRANSP['cnpj'], 26), 63)
    s.linha(L(TRANSP['rua'] + ', ' + TRANSP['bai'], 71) + C(TRANSP['mun'], 34) + C(TRANSP['uf'], 10) + C(TRANSP['ie'], 26), 65)
    s.linha(B(25) + C('VOLUMES', 26) + B(52) + C('12,5 kg', 26) + C('12 kg', 12), 67)
    s.linha(L(folha(1, 1), 15) + L('No Carga: ' + num('#0000', CARGA), 39) + ' Legenda Cl.Fisc', 70)
    s.linha(L('Vendedor: ' + num('#0000', base.REP), 15) + L(' ' + REPNOME, 39) + L('A - A1', 16), 0)
    s.linha(L('FANTASIA: ' + CLI['parfan'], 54) + L('B - B2', 16), 0)
    s.linha(L('Cliente: ' + CLI['cod'], 20) + L('Forma de Pagto: BO', 34), 0)
    s.linha(L('Horario de Entrega:  ', 54), 0)
    s.linha(L('Recebe Sabado - NAO', 54), 0)
    s.linha(L('Pedido: ' + num('#0000', PEDIDO), 20) + L('Pedido do Cliente: PC-77', 34), 0)
    s.linha(SO + R(num('000000', nfnum), 69) + DC4, 83)
    return ('\x1bx\x00\x1bP\x1b\x0f\x1b0\x1b9\x1bCX' if imp else '') + s.dados + ('\x0c' if imp else '')


# layout 25's notes: one blank, an empty line, then the wrapped text without its empty lines (the
# invoice's notes are empty) : the company's message
NOTAS25 = [' ', '', base.MENSAGEM]

# layout 13's invoice: the fixture's two items, ARROZ with three batches, on forms of 5
ITENS13 = [('39201', 'ARROZ TIPO 1 5KG', 2, 10, 20, ['TIPO 1', 'TIPO 2', 'TIPO 3']), ('39202', 'FEIJAO CARIOCA 1KG', 3, 10, 30, [])]
# " ", the invoice's empty notes and the company's message, each ending its line
NOTAS13 = ['', '', base.MENSAGEM]


def gravar(nome, texto):
    with open(nome, 'wb') as f:
        f.write(texto.encode('cp1252'))


if __name__ == '__main__':
    for imp in (True, False):
        rota = 'impressora' if imp else 'arquivo'
        gravar(f'nf-layout15-{rota}.txt', Forma15(imp, 1501).escrever(ITENS, NOTAS, 30))
        # layout 16: the order's note follows the company's message
        # layout 26: the notes open with one blank; the order's note follows the company's message
        gravar(f'nf-layout26-{rota}.txt', Forma26(imp, 2601).escrever(ITENS, [' ', 'A' * 100, 'B' * 100 + ' ENTREGAR PELA MANHA'], 30))
        gravar(f'nf-layout18-{rota}.txt', layout18(imp, 1801))
        gravar(f'nf-layout25-{rota}.txt', Forma25(imp, 2501).escrever25(NOTAS25))
        gravar(f'nf-layout13-{rota}.txt', Forma13(imp, 1301).escrever(ITENS13, NOTAS13, 5))
        gravar(f'nf-layout16-{rota}.txt', Forma16(imp, 1601).escrever(ITENS, ['A' * 100, 'B' * 100 + ' ENTREGAR PELA MANHA'], 30))
